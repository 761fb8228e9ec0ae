#!/usr/bin/env python3
"""Writes the program's own short signal sounds as 16-bit mono PCM WAV files.

resources/sounds/ holds the sounds built into the program, resources/SOUND/ the
default sound files installed beside it. Run from anywhere; the output is
deterministic, so re-running it changes nothing in git.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def envelope(i, n, attack=0.01, release=0.05):
    """Short fade in/out so a tone starts and ends without a click."""
    t = i / RATE
    rest = (n - i) / RATE
    return min(1.0, t / attack, rest / release)


def tones(parts, volume=0.5):
    """parts: list of (frequency Hz or None for silence, seconds)."""
    samples = []
    for freq, seconds in parts:
        n = int(RATE * seconds)
        for i in range(n):
            value = 0.0
            if freq:
                value = math.sin(2 * math.pi * freq * i / RATE) * envelope(i, n)
            samples.append(value * volume)
    return samples


def click():
    n = int(RATE * 0.1)
    return [math.sin(2 * math.pi * 1800 * i / RATE) * math.exp(-i / (RATE * 0.006)) * 0.6
            for i in range(n)]


def noise_burst(seconds, decay, seed):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    return [rng.uniform(-1, 1) * math.exp(-i / (RATE * decay)) * 0.5 for i in range(n)]


def clap():
    # Two quick noise bursts, like hands clapping.
    return noise_burst(0.06, 0.015, 1) + noise_burst(0.2, 0.03, 2)


def ghost():
    # A slow wavering tone.
    n = int(RATE * 0.4)
    out = []
    phase = 0.0
    for i in range(n):
        freq = 440 + 120 * math.sin(2 * math.pi * 6 * i / RATE)
        phase += 2 * math.pi * freq / RATE
        out.append(math.sin(phase) * envelope(i, n, 0.05, 0.15) * 0.4)
    return out


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


SOUNDS = {
    "sounds/CLK.wav": click(),
    "sounds/OK.wav": tones([(880, 0.08), (1320, 0.12)]),
    "sounds/ERROR.wav": tones([(330, 0.15), (None, 0.03), (220, 0.2)]),
    "sounds/FINAL.wav": tones([(523, 0.1), (659, 0.1), (784, 0.2)]),
    "sounds/SOUND.wav": tones([(660, 0.1), (990, 0.2)]),
    "SOUND/1.WAV": tones([(1000, 0.15)]),
    "SOUND/2.WAV": tones([(750, 0.1), (None, 0.05), (750, 0.1)]),
    "SOUND/CLAP.WAV": clap(),
    "SOUND/Ghost.WAV": ghost(),
}

if __name__ == "__main__":
    for name, samples in SOUNDS.items():
        write(os.path.join(ROOT, name), samples)
        print(name)
