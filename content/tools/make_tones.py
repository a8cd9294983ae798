#!/usr/bin/env python3
"""Writes the battle's short generated sound effects into content/audio/ as 16-bit mono WAV files.

Each sound is a few enveloped sine sweeps: the ready and go calls of the start banner and the hero
archetypes' attack, skill, dash, hurt and voice clips that the battle's audio controller names. Run it
again after changing the table below; it rewrites only the files it names.

    content/tools/make_tones.py          (writes the files)
    content/tools/make_tones.py --check  (exit 1 when a written file differs)
"""
import io
import math
import pathlib
import struct
import sys
import wave

CONTENT = pathlib.Path(__file__).resolve().parent.parent
OUT = CONTENT / "audio"
RATE = 22050

# name: (seconds, [(start Hz, end Hz, loudness)], noise share)
SOUNDS = {
    "GamePlaySFX/ready": (0.35, [(440, 440, 0.5), (660, 660, 0.25)], 0.0),
    "GamePlaySFX/go": (0.45, [(660, 990, 0.5), (990, 1320, 0.25)], 0.0),
    "Hero/KnightAtk": (0.12, [(320, 160, 0.5)], 0.35),
    "Hero/KnightSignature": (0.2, [(260, 120, 0.55)], 0.4),
    "Hero/KnightSkill1": (0.25, [(400, 800, 0.45)], 0.1),
    "Hero/KnightSkill2": (0.25, [(300, 900, 0.45)], 0.15),
    "Hero/KnightSkill3": (0.3, [(200, 1000, 0.45)], 0.2),
    "Hero/KnightBlink": (0.15, [(900, 1500, 0.3)], 0.2),
    "Hero/KnightHurt": (0.15, [(220, 110, 0.5)], 0.3),
    "Hero/BowAtk": (0.1, [(1200, 600, 0.35)], 0.25),
    "Hero/BowSkill1": (0.22, [(700, 1400, 0.4)], 0.1),
    "Hero/BowSkill2": (0.22, [(800, 1600, 0.4)], 0.1),
    "Hero/BowSkill3": (0.28, [(600, 1800, 0.4)], 0.15),
    "Hero/BowBlink": (0.15, [(1000, 1600, 0.3)], 0.2),
    "Hero/TankAtk": (0.14, [(180, 90, 0.6)], 0.4),
    "Hero/TankSkill1": (0.25, [(150, 300, 0.5)], 0.3),
    "Hero/TankSkill2": (0.28, [(120, 360, 0.5)], 0.3),
    "Hero/TankSkill3": (0.32, [(100, 400, 0.55)], 0.35),
    "Hero/TankBlink": (0.15, [(500, 900, 0.3)], 0.2),
}
for i, base in enumerate((220, 247, 262, 294, 330, 349)):
    SOUNDS[f"Hero/Voice{i + 1}K"] = (0.22, [(base, base * 1.25, 0.4), (base * 2, base * 2.5, 0.15)], 0.0)


def noise(n):
    # A fixed linear congruential sequence: the files come out the same on every run.
    state = 12345
    for _ in range(n):
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        yield state / 0x3FFFFFFF - 1.0


def render(seconds, sweeps, noise_share):
    n = int(RATE * seconds)
    grain = list(noise(n))
    phases = [0.0] * len(sweeps)
    out = bytearray()
    for i in range(n):
        t = i / n
        envelope = min(1.0, i / (RATE * 0.005)) * (1 - t) ** 2
        v = 0.0
        for k, (f0, f1, loud) in enumerate(sweeps):
            phases[k] += 2 * math.pi * (f0 + (f1 - f0) * t) / RATE
            v += loud * math.sin(phases[k])
        v = (v * (1 - noise_share) + grain[i] * noise_share * 0.6) * envelope
        out += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32000))
    return bytes(out)


def wav(seconds, sweeps, noise_share):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(render(seconds, sweeps, noise_share))
    return buffer.getvalue()


def main():
    check = "--check" in sys.argv[1:]
    differs = []
    for name, (seconds, sweeps, noise_share) in SOUNDS.items():
        path = OUT / f"{name}.wav"
        data = wav(seconds, sweeps, noise_share)
        if check:
            if not path.exists() or path.read_bytes() != data:
                differs.append(str(path.relative_to(CONTENT)))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    for d in differs:
        print(f"differs: {d}")
    if not check:
        print(f"wrote {len(SOUNDS)} sounds under {OUT}")
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main())
