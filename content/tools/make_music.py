#!/usr/bin/env python3
"""Composes the game's music as MIDI and renders it: content/audio/<track>.ogg for every track of the
table below (the scenes' songs: the main menu, the campaign map and the battles of each map).

Each track is written by the small composer here from its own settings (key, mode, tempo, chords,
instruments, groove, seed): a pad holding the chords, a bass line, an arpeggio or ostinato, a melody
built from a two-bar motif that answers itself, and drums. The MIDI file (a writer of our own, below)
holds the loop twice; FluidSynth renders it with Debian's General MIDI soundfont (fluid-soundfont-gm,
FluidR3_GM.sf2) and the second pass is cut out sample-exactly, so the loop's start already carries the
reverb and release of its end and the track loops without a seam. oggenc (vorbis-tools) encodes it as
mono Ogg Vorbis.

    content/tools/make_music.py            (composes, renders and encodes; needs fluidsynth, oggenc and
                                            the soundfont)
    content/tools/make_music.py --midi DIR (writes only the MIDI files into DIR)
    content/tools/make_music.py --check    (exit 1 when a track has no file or an .ogg file directly in
                                            content/audio/ is no track of the table; needs nothing)
"""
import pathlib
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from array import array

TOOLS = pathlib.Path(__file__).resolve().parent
CONTENT = TOOLS.parent
OUT = CONTENT / "audio"  # the tracks lie beside the sound folders, named as the scenes ask for them
SOUNDFONT = pathlib.Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RATE = 44100
OGG_RATE = 22050
PEAK = 0.84  # the loudest sample of a track, below full scale

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
HARMONIC_MINOR = (0, 2, 3, 5, 7, 8, 11)
DORIAN = (0, 2, 3, 5, 7, 9, 10)

# General MIDI programs (0-based) and drum keys.
PROGRAMS = dict(piano=0, celesta=8, glockenspiel=9, vibes=11, marimba=12, organ=19, accordion=21,
                nylon=24, steel=25, overdrive=29, distortion=30, bass=33, picked_bass=34, synth_bass=38,
                strings=48, slow_strings=49, synth_strings=50, choir=52, voice=53, orchestra_hit=55,
                trumpet=56, trombone=57, horn=60, brass=61, synth_brass=62, oboe=68, clarinet=71,
                flute=73, recorder=74, pan_flute=75, square_lead=80, saw_lead=81, sitar=104, kalimba=108,
                pizzicato=45, harp=46, timpani=47, warm_pad=89, fifths=86)
KICK, SNARE, CLAP, HAT, OPEN_HAT, CRASH, RIDE, LOW_TOM, MID_TOM, HIGH_TOM, TAMBOURINE, SHAKER = (
    36, 38, 39, 42, 46, 49, 51, 45, 47, 50, 54, 70)

# Drum grooves over one bar of sixteen steps: (key, steps, velocity).
GROOVES = {
    "march": [(KICK, (0, 8), 100), (SNARE, (4, 12), 90), (HAT, range(0, 16, 2), 60), (SNARE, (14, 15), 55)],
    "drive": [(KICK, (0, 6, 8, 10), 105), (SNARE, (4, 12), 95), (HAT, range(0, 16, 2), 70),
              (OPEN_HAT, (14,), 60)],
    "gallop": [(KICK, (0, 3, 8, 11), 100), (SNARE, (4, 12), 90), (HAT, range(16), 50)],
    "toms": [(KICK, (0, 8), 100), (LOW_TOM, (6, 14), 90), (MID_TOM, (3, 11), 80), (SNARE, (12,), 85),
             (SHAKER, range(0, 16, 2), 55)],
    "heavy": [(KICK, (0, 2, 8, 9, 11), 110), (SNARE, (4, 12), 105), (RIDE, range(0, 16, 4), 70),
              (HAT, range(2, 16, 4), 55)],
    "light": [(KICK, (0, 10), 75), (CLAP, (4, 12), 60), (SHAKER, range(0, 16, 2), 45),
              (TAMBOURINE, (6, 14), 40)],
}

# One track: key (MIDI note of the tonic), scale, tempo, bars of the loop (a multiple of 8), the chord
# roots by scale degree (0-based, one a bar, repeated), instruments by part, the groove (or none), the
# arpeggio's figure (steps of eighths through the chord; "pulse" repeats the root), and a seed.
TRACKS = {
    # The main menu: a bright, open theme.
    "Menu": dict(key=60, scale=MAJOR, bpm=100, bars=24, chords=(0, 4, 5, 3, 0, 4, 3, 4),
                 pad="slow_strings", bass="bass", arp="harp", lead="flute", groove="light",
                 figure=(0, 1, 2, 1, 3, 2, 1, 2), seed=11),
    # The campaign map: a travelling tune.
    "SelectMap": dict(key=67, scale=MAJOR, bpm=96, bars=24, chords=(0, 3, 4, 0, 5, 3, 1, 4),
                      pad="strings", bass="picked_bass", arp="marimba", lead="oboe", groove="light",
                      figure=(0, 2, 1, 2, 0, 2, 1, 3), seed=23),
    # The battles of the five maps, and the other battles' own.
    "Map0_N": dict(key=57, scale=MINOR, bpm=128, bars=32, chords=(0, 5, 2, 6, 0, 5, 3, 4),
                   pad="strings", bass="picked_bass", arp="pizzicato", lead="horn", groove="drive",
                   figure=(0, 0, 2, 0, 1, 0, 2, 1), seed=31),
    "Map1_N": dict(key=62, scale=HARMONIC_MINOR, bpm=118, bars=32, chords=(0, 0, 5, 4, 0, 3, 5, 4),
                   pad="strings", bass="bass", arp="sitar", lead="clarinet", groove="toms",
                   figure=(0, 1, 0, 2, 0, 1, 2, 1), seed=41),
    "Map2_N": dict(key=64, scale=DORIAN, bpm=116, bars=32, chords=(0, 6, 3, 0, 5, 6, 3, 4),
                   pad="synth_strings", bass="bass", arp="celesta", lead="pan_flute", groove="march",
                   figure=(0, 1, 2, 3, 2, 1, 0, 1), seed=53),
    "Map3_N": dict(key=60, scale=MINOR, bpm=136, bars=32, chords=(0, 6, 5, 6, 0, 3, 4, 4),
                   pad="brass", bass="synth_bass", arp="overdrive", lead="trumpet", groove="heavy",
                   figure=(0, 0, 0, 1, 0, 0, 2, 0), seed=67),
    "Map4_N": dict(key=53, scale=HARMONIC_MINOR, bpm=112, bars=32, chords=(0, 5, 3, 4, 0, 5, 1, 4),
                   pad="choir", bass="bass", arp="organ", lead="trombone", groove="gallop",
                   figure=(0, 2, 1, 2, 0, 2, 1, 2), seed=79),
    "Map0": dict(key=59, scale=MINOR, bpm=132, bars=32, chords=(0, 5, 6, 4, 0, 3, 6, 4),
                 pad="synth_strings", bass="synth_bass", arp="square_lead", lead="synth_brass", groove="drive",
                 figure=(0, 1, 2, 1, 0, 2, 1, 2), seed=97),
}

TICKS = 480  # a quarter note


# -- MIDI writing ---------------------------------------------------------------------------------------

def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self):
        self.events = []  # (tick, order, bytes): at one tick, note-offs (0) before anything else (1)

    def add(self, tick, data, order=1):
        self.events.append((tick, order, bytes(data)))

    def note(self, channel, tick, length, key, velocity):
        if not 0 <= key <= 127:
            return
        self.add(tick, (0x90 | channel, key, max(1, min(127, velocity))))
        self.add(tick + max(1, length), (0x80 | channel, key, 0), order=0)

    def chunk(self):
        body = bytearray()
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += varlen(tick - last) + data
            last = tick
        body += varlen(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def midi_file(tracks):
    head = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    return head + b"".join(t.chunk() for t in tracks)


# -- The composer ----------------------------------------------------------------------------------------

def chord_tones(t, degree, octave_shift=0):
    """The triad on a scale degree (with its seventh as a fourth tone), as MIDI keys."""
    scale = t["scale"]
    keys = []
    for step in (0, 2, 4, 6):
        d = degree + step
        keys.append(t["key"] + scale[d % 7] + 12 * (d // 7) + 12 * octave_shift)
    return keys


def scale_key(t, index):
    """The key of scale step `index` counted from the tonic (negative below it)."""
    scale = t["scale"]
    return t["key"] + scale[index % 7] + 12 * (index // 7)


def motif(rng, length_steps=16):
    """A two-bar rhythm in eighths: the steps where a note starts, always the first."""
    starts = [0]
    for s in range(1, length_steps):
        if rng.random() < (0.55 if s % 2 == 0 else 0.3):
            starts.append(s)
    return starts


def compose(t, passes):
    rng = random.Random(t["seed"])
    bar = 4 * TICKS
    eighth = TICKS // 2
    sixteenth = TICKS // 4
    bars = t["bars"]
    chords = [t["chords"][b % len(t["chords"])] for b in range(bars)]

    conductor = Track()
    tempo = round(60_000_000 / t["bpm"])
    conductor.add(0, b"\xff\x51\x03" + tempo.to_bytes(3, "big"))
    conductor.add(0, b"\xff\x58\x04\x04\x02\x18\x08")

    parts = {}
    for channel, (part, volume, pan, reverb) in enumerate(
            (("pad", 70, 64, 70), ("bass", 96, 64, 20), ("arp", 72, 44, 50), ("lead", 100, 80, 60))):
        tr = Track()
        tr.add(0, (0xC0 | channel, PROGRAMS[t[part]]))
        tr.add(0, (0xB0 | channel, 7, volume))
        tr.add(0, (0xB0 | channel, 10, pan))
        tr.add(0, (0xB0 | channel, 91, reverb))
        parts[part] = (channel, tr)
    drums = Track()
    drums.add(0, (0xB9, 7, 90))
    drums.add(0, (0xB9, 91, 30))

    # The melody: motifs of two bars; each phrase of eight bars states one, repeats it on the next
    # chords, varies it and ends on the tonic. The loop's second half answers with a second motif.
    motifs = [motif(rng), motif(rng)]
    contours = [[rng.choice((-1, 1, 2, -2, 0, 1)) for _ in range(16)] for _ in range(2)]
    for p in range(passes):
        base = p * bars * bar
        for b, degree in enumerate(chords):
            start = base + b * bar
            # Pad: the chord held through the bar, in the middle register.
            ch, tr = parts["pad"]
            for k in chord_tones(t, degree)[:3]:
                tr.note(ch, start, bar - 10, k, 62)
            # Bass: the root on the beats, with a fifth or octave on the offbeat now and then.
            ch, tr = parts["bass"]
            root = chord_tones(t, degree, -2)[0]
            walk = random.Random(t["seed"] * 1000 + b)  # the same in every pass: the passes are alike
            for beat in range(4):
                key = root if beat % 2 == 0 or walk.random() < 0.5 else root + (7 if walk.random() < 0.5 else 12)
                tr.note(ch, start + beat * TICKS, TICKS - 40, key, 92 if beat == 0 else 80)
                if t["groove"] in ("drive", "heavy", "gallop"):
                    tr.note(ch, start + beat * TICKS + eighth, eighth - 30, root, 70)
            # Arpeggio: the figure through the chord in eighths, an octave up.
            ch, tr = parts["arp"]
            tones = chord_tones(t, degree, 0 if t["key"] >= 60 else 1)
            for i, step in enumerate(t["figure"]):
                tr.note(ch, start + i * eighth, eighth - 20, tones[step], 64 + (10 if i % 4 == 0 else 0))
            # Drums, with a fill into every eighth bar and a crash at the top of each phrase.
            if t["groove"]:
                groove = GROOVES[t["groove"]]
                fill = b % 8 == 7
                for key, steps, velocity in groove:
                    for s in steps:
                        if fill and s >= 12 and key not in (KICK,):
                            continue
                        drums.note(9, start + s * sixteenth, sixteenth, key, velocity)
                if fill:
                    for i, key in enumerate((HIGH_TOM, HIGH_TOM, MID_TOM, LOW_TOM)):
                        drums.note(9, start + (12 + i) * sixteenth, sixteenth, key, 85 + 5 * i)
                if b % 8 == 0:
                    drums.note(9, start, bar // 2, CRASH, 90)
        # Lead: phrase by phrase.
        ch, tr = parts["lead"]
        for phrase in range(bars // 8):
            m = motifs[phrase % 2]
            contour = contours[phrase % 2]
            for half in range(4):  # four two-bar cells: statement, repeat, variation, cadence
                cell_bar = phrase * 8 + half * 2
                cell_start = base + cell_bar * bar
                degree = chords[cell_bar]
                # Start on a chord tone of the cell's chord, in the lead's octave.
                index = degree + (2 if half == 1 else 0) + 7
                steps = m if half != 2 else sorted(set(m[:: 2] + [s + 1 for s in m[1::2] if s + 1 < 16]))
                for n, s in enumerate(steps):
                    end = steps[n + 1] if n + 1 < len(steps) else 16
                    if half == 3 and n == len(steps) - 1:
                        index = 7  # the tonic ends the phrase
                    length = (end - s) * eighth
                    key = scale_key(t, index)
                    tr.note(ch, cell_start + s * eighth, length - 30, key, 88 if s % 4 == 0 else 76)
                    index += contour[n % len(contour)] * (-1 if half == 2 else 1)
                    index = max(4, min(13, index))
    return midi_file([conductor] + [tr for _, tr in parts.values()] + [drums])


def loop_seconds(t):
    return t["bars"] * 4 * 60 / t["bpm"]


# -- Rendering -------------------------------------------------------------------------------------------

def render(name, t, work):
    mid = work / f"{name}.mid"
    mid.write_bytes(compose(t, passes=3))
    raw = work / f"{name}.raw.wav"
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-F", str(raw), str(SOUNDFONT),
                    str(mid)], check=True, stdout=subprocess.DEVNULL)
    with wave.open(str(raw)) as w:
        channels = w.getnchannels()
        frames = array("h", w.readframes(w.getnframes()))
    # The middle pass of three: the one before it rings into its start, the one after it into its end.
    loop = round(loop_seconds(t) * RATE)
    mono = array("f", (0.0,) * loop)
    for i in range(loop):
        j = (loop + i) * channels
        mono[i] = sum(frames[j:j + channels]) / channels if j + channels <= len(frames) else 0.0
    peak = max(abs(min(mono)), abs(max(mono)))
    scale = PEAK * 32767 / peak if peak else 0
    out = array("h", (round(s * scale) for s in mono))
    cut = work / f"{name}.wav"
    with wave.open(str(cut), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(out.tobytes())
    return cut, out


def quietest_second(samples):
    """The RMS (0..1) of the quietest whole second: a track with a gap of silence scores near 0."""
    quietest = 1.0
    for start in range(0, len(samples) - RATE + 1, RATE):
        part = samples[start:start + RATE]
        quietest = min(quietest, (sum(s * s for s in part) / len(part)) ** 0.5 / 32767)
    return quietest


def check():
    wanted = {OUT / f"{name}.ogg" for name in TRACKS}
    problems = [f"missing: {p.relative_to(CONTENT)}" for p in sorted(wanted) if not p.exists()]
    problems += [f"not made by this tool: {p.relative_to(CONTENT)}"
                 for p in sorted(OUT.glob("*.ogg")) if p not in wanted]
    for p in problems:
        print(p)
    return 1 if problems else 0


def main():
    args = sys.argv[1:]
    if "--check" in args:
        return check()
    if "--midi" in args:
        folder = pathlib.Path(args[args.index("--midi") + 1])
        folder.mkdir(parents=True, exist_ok=True)
        for name, t in TRACKS.items():
            (folder / f"{name}.mid").write_bytes(compose(t, passes=1))
        return 0
    for tool in ("fluidsynth", "oggenc"):
        if not shutil.which(tool):
            print(f"make_music: {tool} is needed (apt-get install fluidsynth vorbis-tools)", file=sys.stderr)
            return 1
    if not SOUNDFONT.exists():
        print(f"make_music: {SOUNDFONT} is needed (apt-get install fluid-soundfont-gm)", file=sys.stderr)
        return 1
    OUT.mkdir(parents=True, exist_ok=True)
    for stale in OUT.glob("*.ogg"):
        if stale.stem not in TRACKS:
            stale.unlink()
    total = 0
    print(f"{'track':10} {'seconds':>7} {'peak':>5} {'quietest s':>10} {'bytes':>7}")
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        for name, t in TRACKS.items():
            cut, samples = render(name, t, work)
            quiet = quietest_second(samples)
            if quiet < 0.01:
                print(f"make_music: {name} has a silent second (rms {quiet:.4f})", file=sys.stderr)
                return 1
            target = OUT / f"{name}.ogg"
            subprocess.run(["oggenc", "-Q", "-q", "0", "--resample", str(OGG_RATE), "-s", "1", "-o", str(target),
                            str(cut)], check=True)
            size = target.stat().st_size
            total += size
            print(f"{name:10} {len(samples) / RATE:7.2f} {PEAK:5.2f} {quiet:10.3f} {size:7}")
    print(f"wrote {len(TRACKS)} tracks under {OUT} ({total} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
