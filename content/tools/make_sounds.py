#!/usr/bin/env python3
"""Makes the game's sound effects: content/audio/<name>.ogg for every sound of the table below.

Each sound is one sfxr parameter set (or a few of them layered), tuned by ear for what it stands for,
and rendered by the npm package jsfxr (content/tools/sfx/render.cjs; its package.json and lock sit
beside it, and `npm ci` there fetches it into content/tools/sfx/node_modules, which is not committed).
The renderer writes 44.1 kHz WAV files normalized to each entry's peak; oggenc (Debian's vorbis-tools)
encodes them as 22.05 kHz mono Ogg Vorbis. The game reads only the committed .ogg files.

    content/tools/make_sounds.py          (renders and encodes every sound; needs node, npm, oggenc)
    content/tools/make_sounds.py --check  (exit 1 when a sound of the table has no file, or a file of
                                           the sound folders is no sound of the table; needs nothing)

The parameters are sfxr's own, each on 0..1 (those marked signed on -1..1): wave_type (0 square,
1 sawtooth, 2 sine, 3 noise); p_env_attack, p_env_sustain, p_env_decay (lengths; 0.2 is about 0.09 s,
0.4 about 0.36 s, 0.6 about 0.8 s), p_env_punch; p_base_freq (0.2 about 145 Hz, 0.3 320 Hz, 0.5 885 Hz,
0.7 1.7 kHz), p_freq_limit, p_freq_ramp (signed: the pitch slides up or down), p_freq_dramp (signed);
p_vib_strength, p_vib_speed; p_arp_mod (signed), p_arp_speed (one jump of pitch); p_duty, p_duty_ramp
(square only); p_repeat_speed (the sound restarts, faster at higher values); p_pha_offset, p_pha_ramp
(flanger, signed); p_lpf_freq, p_lpf_ramp (signed), p_lpf_resonance; p_hpf_freq, p_hpf_ramp (signed).
"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import wave
from array import array

TOOLS = pathlib.Path(__file__).resolve().parent
CONTENT = TOOLS.parent
OUT = CONTENT / "audio"
SFX = TOOLS / "sfx"
# The folders this tool owns (the music of make_music.py lies directly in content/audio/).
FOLDERS = ("UISFX", "GamePlaySFX", "CharacterSound", "Battle", "Voice", "Hero")

SQUARE, SAW, SINE, NOISE = 0, 1, 2, 3


def seconds(s):
    """The envelope parameter of a length in seconds (sfxr counts v * v * 100000 samples at 44.1 kHz)."""
    return round((s * 44100 / 100000) ** 0.5, 4)


def tone(wave_type, freq, sustain, decay, **more):
    """A parameter set: a wave at a start pitch held `sustain` seconds and fading in `decay` seconds,
    with any other parameter."""
    return dict(wave_type=wave_type, p_base_freq=freq, p_env_sustain=seconds(sustain), p_env_decay=seconds(decay),
                **more)


def layer(at, params, gain=1.0):
    return {"at": at, "gain": gain, "params": params}


def notes(wave_type, freqs, step, sustain, decay, gain=1.0, **more):
    """A short figure: the same voice at each pitch, `step` seconds apart."""
    return [layer(i * step, tone(wave_type, f, sustain, decay, **more), gain) for i, f in enumerate(freqs)]


# name: {"params": one set} or {"layers": [...]}, with "peak" (0..1, default 0.7) and a fixed "seed"
# for the noise.
SOUNDS = {
    # The interface: dialogs, scrolls, counters and rewards.
    "UISFX/openDialog": {"params": tone(SINE, 0.42, 0.05, 0.2, p_freq_ramp=0.25, p_env_punch=0.15), "peak": 0.5},
    "UISFX/closeDialog": {"params": tone(SINE, 0.5, 0.04, 0.18, p_freq_ramp=-0.3), "peak": 0.5},
    "UISFX/openPaperScroll": {
        "params": tone(NOISE, 0.6, 0.15, 0.25, p_env_attack=0.2, p_lpf_freq=0.35, p_lpf_ramp=0.3, p_hpf_freq=0.1),
        "peak": 0.45},
    "UISFX/closePaperScroll": {
        "params": tone(NOISE, 0.6, 0.12, 0.3, p_env_attack=0.12, p_lpf_freq=0.55, p_lpf_ramp=-0.3, p_hpf_freq=0.1),
        "peak": 0.45},
    "UISFX/coinChange": {
        "params": tone(SQUARE, 0.55, 0.04, 0.25, p_env_punch=0.45, p_arp_mod=0.45, p_arp_speed=0.6, p_duty=0.5,
                       p_lpf_freq=0.8),
        "peak": 0.45},
    "UISFX/NumRoll2": {
        "params": tone(SQUARE, 0.6, 0.4, 0.2, p_freq_ramp=-0.4, p_repeat_speed=0.75, p_duty=0.7, p_lpf_freq=0.7),
        "peak": 0.4},
    "UISFX/expScroll": {
        "params": tone(SQUARE, 0.35, 0.5, 0.3, p_freq_ramp=0.3, p_repeat_speed=0.7, p_duty=0.5, p_lpf_freq=0.6),
        "peak": 0.4},
    "UISFX/LevelUpExp": {
        "params": tone(SQUARE, 0.3, 0.3, 0.35, p_freq_ramp=0.25, p_repeat_speed=0.55, p_duty=0.4, p_lpf_freq=0.75,
                       p_env_punch=0.2),
        "peak": 0.5},
    "UISFX/ExpUp": {"params": tone(SINE, 0.4, 0.08, 0.25, p_freq_ramp=0.35, p_repeat_speed=0.6, p_env_punch=0.2),
                    "peak": 0.5},
    "UISFX/enhanceSuccess": {
        "layers": [layer(0, tone(SINE, 0.45, 0.2, 0.5, p_arp_mod=0.35, p_arp_speed=0.55, p_env_punch=0.3)),
                   layer(0.08, tone(SQUARE, 0.55, 0.1, 0.4, p_arp_mod=0.3, p_arp_speed=0.5, p_duty=0.5,
                                    p_lpf_freq=0.6), 0.5)],
        "peak": 0.6},
    "UISFX/enhanceFailed": {
        "params": tone(SAW, 0.3, 0.25, 0.35, p_freq_ramp=-0.25, p_vib_strength=0.3, p_vib_speed=0.5, p_lpf_freq=0.45),
        "peak": 0.55},
    "UISFX/cupWin": {"layers": notes(SINE, (0.45, 0.52, 0.6), 0.1, 0.1, 0.45, p_env_punch=0.4), "peak": 0.6},
    "UISFX/Victory": {
        "layers": notes(SQUARE, (0.4, 0.45, 0.5), 0.12, 0.08, 0.2, p_duty=0.4, p_lpf_freq=0.7)
        + [layer(0.36, tone(SQUARE, 0.6, 0.3, 0.5, p_duty=0.4, p_lpf_freq=0.7, p_vib_strength=0.1, p_vib_speed=0.5))],
        "peak": 0.6},
    "UISFX/CollectCup": {
        "layers": [layer(0, tone(SINE, 0.6, 0.1, 0.5, p_arp_mod=0.3, p_arp_speed=0.5, p_env_punch=0.5)),
                   layer(0, tone(NOISE, 0.9, 0.05, 0.35, p_hpf_freq=0.55), 0.25)],
        "peak": 0.55},
    "UISFX/OpenCard": {
        "layers": [layer(0, tone(NOISE, 0.8, 0.02, 0.12, p_hpf_freq=0.3)),
                   layer(0.03, tone(SINE, 0.5, 0.04, 0.15, p_freq_ramp=0.2), 0.7)],
        "peak": 0.5},
    "UISFX/eatEnergy": {
        "params": tone(SINE, 0.3, 0.15, 0.3, p_freq_ramp=0.3, p_vib_strength=0.5, p_vib_speed=0.6, p_env_punch=0.2),
        "peak": 0.5},
    "UISFX/StoneMap": {
        "layers": [layer(0, tone(NOISE, 0.12, 0.3, 0.5, p_env_attack=0.1, p_lpf_freq=0.3, p_lpf_ramp=-0.1)),
                   layer(0, tone(SINE, 0.12, 0.25, 0.4, p_freq_ramp=-0.1, p_vib_strength=0.3, p_vib_speed=0.3), 0.5)],
        "peak": 0.6},
    # The summon's reveal: the map bursts, the stone cracks and shatters, a light carries the souls.
    "UISFX/mapExplosion": {
        "layers": [layer(0, tone(NOISE, 0.1, 0.15, 0.6, p_env_punch=0.6, p_lpf_freq=0.35, p_lpf_ramp=-0.15)),
                   layer(0, tone(SINE, 0.14, 0.1, 0.5, p_freq_ramp=-0.3, p_env_punch=0.5), 0.6)],
        "peak": 0.65},
    "UISFX/BreakStoneSummon": {
        "layers": [layer(0, tone(NOISE, 0.45, 0.03, 0.18, p_env_punch=0.7, p_hpf_freq=0.15)),
                   layer(0.02, tone(SQUARE, 0.28, 0.03, 0.12, p_freq_ramp=-0.35, p_duty=0.6, p_lpf_freq=0.5), 0.5)],
        "peak": 0.6},
    "UISFX/breakoutSummon": {
        "layers": [layer(0, tone(NOISE, 0.7, 0.05, 0.4, p_env_punch=0.5, p_hpf_freq=0.35)),
                   layer(0.05, tone(SINE, 0.62, 0.08, 0.45, p_arp_mod=0.35, p_arp_speed=0.45), 0.45)],
        "peak": 0.6},
    "UISFX/lightSummonFly": {
        "params": tone(SINE, 0.45, 0.1, 0.45, p_env_attack=0.2, p_freq_ramp=0.2, p_vib_strength=0.25,
                       p_vib_speed=0.55, p_pha_offset=0.2, p_pha_ramp=-0.1),
        "peak": 0.45},
    "UISFX/Cheer": {
        "layers": notes(SINE, (0.5, 0.56, 0.63, 0.7), 0.07, 0.06, 0.4, p_env_punch=0.3)
        + [layer(0, tone(NOISE, 0.85, 0.25, 0.45, p_env_attack=0.15, p_hpf_freq=0.5), 0.3)],
        "peak": 0.6},
    # The lucky wheels: a peg ticking past the pointer, and the wheel keeper's sigh at a small prize.
    "UISFX/WendyLuckyHit": {
        "layers": [layer(0, tone(SQUARE, 0.62, 0.01, 0.05, p_env_punch=0.5, p_duty=0.5, p_lpf_freq=0.75)),
                   layer(0, tone(NOISE, 0.8, 0.005, 0.03, p_hpf_freq=0.45), 0.35)],
        "peak": 0.4},
    "UISFX/WendySound": {
        "layers": notes(SAW, (0.36, 0.3), 0.16, 0.1, 0.3, p_freq_ramp=-0.08, p_vib_strength=0.2,
                        p_vib_speed=0.45, p_lpf_freq=0.45),
        "peak": 0.5},
    # The battle's calls and pick-ups.
    "GamePlaySFX/ready": {"params": tone(SQUARE, 0.42, 0.18, 0.25, p_env_punch=0.3, p_duty=0.3, p_lpf_freq=0.6),
                          "peak": 0.6},
    "GamePlaySFX/go": {
        "params": tone(SQUARE, 0.55, 0.2, 0.4, p_env_punch=0.4, p_arp_mod=0.3, p_arp_speed=0.55, p_duty=0.3,
                       p_lpf_freq=0.65),
        "peak": 0.65},
    "GamePlaySFX/GetItem": {
        "params": tone(SQUARE, 0.45, 0.05, 0.3, p_env_punch=0.4, p_arp_mod=0.4, p_arp_speed=0.5, p_freq_ramp=0.1,
                       p_duty=0.5, p_lpf_freq=0.75),
        "peak": 0.5},
    "GamePlaySFX/heal": {
        "params": tone(SINE, 0.35, 0.25, 0.4, p_env_attack=0.15, p_freq_ramp=0.2, p_vib_strength=0.25,
                       p_vib_speed=0.45),
        "peak": 0.5},
    "GamePlaySFX/GetCoin": {
        "params": tone(SQUARE, 0.6, 0.03, 0.22, p_env_punch=0.5, p_arp_mod=0.45, p_arp_speed=0.6, p_duty=0.5,
                       p_lpf_freq=0.8),
        "peak": 0.45},
    "CharacterSound/Dash": {
        "params": tone(NOISE, 0.35, 0.1, 0.2, p_env_attack=0.08, p_freq_ramp=0.15, p_lpf_freq=0.4, p_lpf_ramp=0.2,
                       p_hpf_freq=0.1),
        "peak": 0.55},
    # Sounds of the battle's audio events (content/audio/AudioEvents.json).
    "Battle/Swing1": {
        "params": tone(NOISE, 0.45, 0.04, 0.16, p_env_attack=0.05, p_freq_ramp=-0.2, p_lpf_freq=0.5, p_lpf_ramp=-0.2),
        "peak": 0.5},
    "Battle/Swing2": {
        "params": tone(NOISE, 0.5, 0.05, 0.2, p_env_attack=0.04, p_freq_ramp=-0.15, p_lpf_freq=0.6, p_lpf_ramp=-0.25),
        "peak": 0.5},
    "Battle/SkillCast": {
        "layers": [layer(0, tone(SINE, 0.3, 0.1, 0.25, p_env_attack=0.1, p_freq_ramp=0.3, p_vib_strength=0.3,
                                 p_vib_speed=0.6)),
                   layer(0, tone(NOISE, 0.5, 0.08, 0.2, p_env_attack=0.1, p_lpf_freq=0.4, p_lpf_ramp=0.2), 0.4)],
        "peak": 0.4},
    "Battle/Hurt": {
        "layers": [layer(0, tone(SAW, 0.3, 0.06, 0.18, p_freq_ramp=-0.45, p_env_punch=0.3, p_lpf_freq=0.7)),
                   layer(0, tone(NOISE, 0.3, 0.02, 0.1), 0.5)],
        "peak": 0.5},
    "Battle/Death": {
        "layers": [layer(0, tone(NOISE, 0.2, 0.25, 0.45, p_freq_ramp=-0.1, p_env_punch=0.5, p_lpf_freq=0.6)),
                   layer(0, tone(SAW, 0.25, 0.15, 0.35, p_freq_ramp=-0.3, p_lpf_freq=0.5), 0.5)],
        "peak": 0.6},
    "Battle/Victory": {"layers": notes(SQUARE, (0.45, 0.5, 0.6), 0.09, 0.06, 0.3, p_duty=0.3, p_lpf_freq=0.7),
                       "peak": 0.55},
    "Battle/ArrowShot": {
        "layers": [layer(0, tone(NOISE, 0.75, 0.02, 0.12, p_freq_ramp=-0.3, p_hpf_freq=0.25)),
                   layer(0, tone(SQUARE, 0.55, 0.01, 0.08, p_freq_ramp=-0.5, p_duty=0.6, p_lpf_freq=0.6), 0.5)],
        "peak": 0.45},
    "Battle/SpellShot": {
        "layers": [layer(0, tone(SQUARE, 0.6, 0.08, 0.2, p_freq_ramp=-0.35, p_freq_limit=0.2, p_duty=0.5,
                                 p_lpf_freq=0.6)),
                   layer(0, tone(SINE, 0.45, 0.1, 0.2, p_vib_strength=0.4, p_vib_speed=0.7), 0.5)],
        "peak": 0.45},
    "Battle/SpitShot": {
        "layers": [layer(0, tone(NOISE, 0.3, 0.03, 0.12, p_lpf_freq=0.35)),
                   layer(0, tone(SINE, 0.35, 0.03, 0.12, p_freq_ramp=-0.4), 0.7)],
        "peak": 0.45},
    # Heroes' voices on the hero screens: short barks with a throat's low-pass.
    "Voice/Knight": {
        "layers": [layer(0, tone(SAW, 0.25, 0.12, 0.15, p_env_attack=0.03, p_freq_ramp=-0.1, p_vib_strength=0.2,
                                 p_vib_speed=0.5, p_lpf_freq=0.35)),
                   layer(0, tone(NOISE, 0.4, 0.05, 0.1, p_lpf_freq=0.3), 0.3)],
        "peak": 0.55},
    "Voice/Archer": {
        "layers": [layer(0, tone(SAW, 0.38, 0.1, 0.14, p_env_attack=0.03, p_freq_ramp=0.05, p_vib_strength=0.3,
                                 p_vib_speed=0.55, p_lpf_freq=0.45)),
                   layer(0, tone(NOISE, 0.5, 0.04, 0.1, p_lpf_freq=0.35), 0.3)],
        "peak": 0.55},
    "Voice/Tanker": {
        "layers": [layer(0, tone(SAW, 0.18, 0.15, 0.18, p_env_attack=0.04, p_freq_ramp=-0.05, p_vib_strength=0.15,
                                 p_vib_speed=0.4, p_lpf_freq=0.3)),
                   layer(0, tone(NOISE, 0.3, 0.06, 0.12, p_lpf_freq=0.25), 0.3)],
        "peak": 0.6},
    # The battle audio controller's clips of the knight, bow and tank archetypes.
    "Hero/KnightAtk": {
        "layers": [layer(0, tone(NOISE, 0.5, 0.03, 0.14, p_freq_ramp=-0.2, p_lpf_freq=0.55)),
                   layer(0.02, tone(SQUARE, 0.7, 0.01, 0.1, p_freq_ramp=-0.2, p_duty=0.7), 0.3)],
        "peak": 0.5},
    "Hero/KnightSignature": {
        "layers": [layer(0, tone(NOISE, 0.35, 0.06, 0.25, p_env_punch=0.4, p_freq_ramp=-0.2, p_lpf_freq=0.5)),
                   layer(0.03, tone(SQUARE, 0.6, 0.02, 0.18, p_freq_ramp=-0.3, p_duty=0.7), 0.35)],
        "peak": 0.6},
    "Hero/KnightSkill1": {
        "layers": [layer(0, tone(NOISE, 0.45, 0.08, 0.25, p_env_attack=0.06, p_lpf_freq=0.5, p_lpf_ramp=0.15)),
                   layer(0, tone(SINE, 0.35, 0.1, 0.25, p_freq_ramp=0.3), 0.5)],
        "peak": 0.55},
    "Hero/KnightSkill2": {
        "layers": [layer(0, tone(NOISE, 0.4, 0.1, 0.3, p_env_punch=0.3, p_lpf_freq=0.55)),
                   layer(0, tone(SQUARE, 0.3, 0.12, 0.3, p_freq_ramp=0.25, p_duty=0.4, p_lpf_freq=0.5), 0.5)],
        "peak": 0.6},
    "Hero/KnightSkill3": {
        "layers": [layer(0, tone(NOISE, 0.25, 0.15, 0.4, p_env_punch=0.5, p_freq_ramp=-0.1, p_lpf_freq=0.6)),
                   layer(0, tone(SAW, 0.2, 0.2, 0.35, p_freq_ramp=0.35, p_lpf_freq=0.5), 0.5)],
        "peak": 0.65},
    "Hero/KnightBlink": {"params": tone(NOISE, 0.55, 0.06, 0.15, p_env_attack=0.05, p_freq_ramp=0.3, p_hpf_freq=0.2),
                         "peak": 0.5},
    "Hero/KnightHurt": {"params": tone(SAW, 0.25, 0.06, 0.16, p_freq_ramp=-0.4, p_env_punch=0.3, p_lpf_freq=0.6),
                        "peak": 0.55},
    "Hero/BowAtk": {
        "layers": [layer(0, tone(SQUARE, 0.5, 0.01, 0.1, p_freq_ramp=-0.45, p_duty=0.6, p_lpf_freq=0.6)),
                   layer(0, tone(NOISE, 0.8, 0.02, 0.1, p_hpf_freq=0.3), 0.5)],
        "peak": 0.45},
    "Hero/BowSkill1": {
        "layers": [layer(0, tone(SQUARE, 0.55, 0.02, 0.15, p_freq_ramp=-0.4, p_duty=0.6, p_lpf_freq=0.6)),
                   layer(0.05, tone(SINE, 0.6, 0.05, 0.2, p_arp_mod=0.3, p_arp_speed=0.6), 0.5)],
        "peak": 0.5},
    "Hero/BowSkill2": {"params": tone(SQUARE, 0.5, 0.03, 0.15, p_freq_ramp=-0.35, p_repeat_speed=0.6, p_duty=0.6,
                                      p_lpf_freq=0.6),
                       "peak": 0.5},
    "Hero/BowSkill3": {
        "layers": [layer(0, tone(NOISE, 0.7, 0.2, 0.3, p_env_attack=0.15, p_freq_ramp=0.2, p_hpf_freq=0.3)),
                   layer(0.15, tone(SQUARE, 0.6, 0.04, 0.25, p_freq_ramp=-0.4, p_duty=0.5, p_lpf_freq=0.6), 0.6)],
        "peak": 0.55},
    "Hero/BowBlink": {"params": tone(NOISE, 0.65, 0.05, 0.14, p_env_attack=0.04, p_freq_ramp=0.35, p_hpf_freq=0.25),
                      "peak": 0.5},
    "Hero/TankAtk": {
        "layers": [layer(0, tone(NOISE, 0.2, 0.04, 0.2, p_env_punch=0.5, p_lpf_freq=0.35)),
                   layer(0, tone(SINE, 0.18, 0.05, 0.2, p_freq_ramp=-0.3), 0.6)],
        "peak": 0.6},
    "Hero/TankSkill1": {
        "layers": [layer(0, tone(NOISE, 0.18, 0.08, 0.3, p_env_punch=0.5, p_lpf_freq=0.35)),
                   layer(0, tone(SQUARE, 0.2, 0.1, 0.25, p_freq_ramp=0.2, p_duty=0.3, p_lpf_freq=0.4), 0.5)],
        "peak": 0.6},
    "Hero/TankSkill2": {
        "layers": [layer(0, tone(NOISE, 0.15, 0.12, 0.35, p_env_punch=0.6, p_freq_ramp=-0.05, p_lpf_freq=0.4)),
                   layer(0, tone(SAW, 0.16, 0.15, 0.3, p_freq_ramp=0.25, p_lpf_freq=0.35), 0.5)],
        "peak": 0.65},
    "Hero/TankSkill3": {
        "layers": [layer(0, tone(NOISE, 0.12, 0.2, 0.45, p_env_punch=0.7, p_freq_ramp=-0.1, p_lpf_freq=0.45)),
                   layer(0, tone(SINE, 0.15, 0.2, 0.4, p_freq_ramp=-0.2), 0.6)],
        "peak": 0.7},
    "Hero/TankBlink": {"params": tone(NOISE, 0.4, 0.08, 0.18, p_env_attack=0.06, p_freq_ramp=0.2, p_lpf_freq=0.45),
                       "peak": 0.55},
}
# The knight's six voice lines: one bark, its pitch and bend changed line by line.
for i, (freq, ramp) in enumerate(((0.25, -0.1), (0.27, 0.08), (0.23, -0.2), (0.29, -0.05), (0.24, 0.15),
                                  (0.26, -0.3))):
    SOUNDS[f"Hero/Voice{i + 1}K"] = {
        "layers": [layer(0, tone(SAW, freq, 0.1 + 0.02 * (i % 3), 0.15, p_env_attack=0.03, p_freq_ramp=ramp,
                                 p_vib_strength=0.2, p_vib_speed=0.5, p_lpf_freq=0.35)),
                   layer(0, tone(NOISE, 0.4, 0.05, 0.1, p_lpf_freq=0.3), 0.3)],
        "peak": 0.55}
for n, (name, entry) in enumerate(SOUNDS.items()):
    entry.setdefault("seed", 1000 + n)

RATE = 22050


def render(work):
    if not (SFX / "node_modules" / "jsfxr").exists():
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund"], cwd=SFX, check=True)
    entries = [dict(name=name, **entry) for name, entry in SOUNDS.items()]
    subprocess.run(["node", str(SFX / "render.cjs"), str(work)], input=json.dumps(entries).encode(), check=True)


def measure(path):
    """Seconds, peak (0..1) and the loudest 50 ms window's RMS of a 16-bit mono WAV file."""
    with wave.open(str(path)) as w:
        rate = w.getframerate()
        samples = array("h", w.readframes(w.getnframes()))
    peak = max((abs(s) for s in samples), default=0) / 32767
    window = max(1, rate // 20)
    loudest = 0.0
    for start in range(0, max(1, len(samples) - window + 1), window // 2):
        part = samples[start:start + window]
        loudest = max(loudest, (sum(s * s for s in part) / max(1, len(part))) ** 0.5 / 32767)
    return len(samples) / rate, peak, loudest


def encode(wav_file, ogg_file):
    ogg_file.parent.mkdir(parents=True, exist_ok=True)
    # A fixed stream serial: the same samples give the same file.
    subprocess.run(["oggenc", "-Q", "-q", "2", "--resample", str(RATE), "-s", "1", "-o", str(ogg_file),
                    str(wav_file)], check=True)


def owned_files():
    return sorted(p for folder in FOLDERS for p in (OUT / folder).glob("*") if p.is_file())


def check():
    wanted = {OUT / f"{name}.ogg" for name in SOUNDS}
    problems = [f"missing: {p.relative_to(CONTENT)}" for p in sorted(wanted) if not p.exists()]
    problems += [f"not made by this tool: {p.relative_to(CONTENT)}" for p in owned_files() if p not in wanted]
    for p in problems:
        print(p)
    return 1 if problems else 0


def main():
    if "--check" in sys.argv[1:]:
        return check()
    for tool in ("node", "npm", "oggenc"):
        if not shutil.which(tool):
            print(f"make_sounds: {tool} is needed (apt-get install nodejs npm vorbis-tools)", file=sys.stderr)
            return 1
    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        render(work)
        for stale in owned_files():
            stale.unlink()
        print(f"{'sound':32} {'seconds':>7} {'peak':>5} {'rms':>5} {'bytes':>6}")
        total = 0
        for name in SOUNDS:
            seconds, peak, loudest = measure(work / f"{name}.wav")
            if peak >= 0.99 or loudest < 0.02:
                print(f"make_sounds: {name} is clipped or silent (peak {peak:.2f}, rms {loudest:.3f})",
                      file=sys.stderr)
                return 1
            target = OUT / f"{name}.ogg"
            encode(work / f"{name}.wav", target)
            total += target.stat().st_size
            print(f"{name:32} {seconds:7.2f} {peak:5.2f} {loudest:5.2f} {target.stat().st_size:6}")
    print(f"wrote {len(SOUNDS)} sounds under {OUT} ({total} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
