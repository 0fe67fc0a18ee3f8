#!/usr/bin/env python3
"""Makes the program's six interface sounds: short, soft tones written as WAV files.

Run from anywhere: python3 media/make_sounds.py
"""
import math
import os
import struct
import wave

RATE = 22050
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Music")


def tone(parts, volume=0.35):
    """parts: (start Hz, end Hz, seconds) glides played one after another."""
    samples = []
    phase = 0.0
    for start, end, seconds in parts:
        n = int(RATE * seconds)
        for i in range(n):
            t = i / n
            freq = start + (end - start) * t
            phase += 2 * math.pi * freq / RATE
            # a short attack and a smooth release keep the sound from clicking
            envelope = min(1.0, i / (0.005 * RATE)) * (1 - t) ** 1.5
            value = math.sin(phase) + 0.25 * math.sin(2 * phase)
            samples.append(int(32767 * volume * envelope * value / 1.25))
    return samples


def write(name, samples):
    with wave.open(os.path.join(HERE, name), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", s) for s in samples))


SOUNDS = {
    "triq.wav": tone([(660, 990, 0.12)]),                       # a window opens: rising
    "chiqish.wav": tone([(990, 560, 0.12)]),                    # a window closes: falling
    "tushdi.wav": tone([(784, 784, 0.08), (1046, 1046, 0.14)]),  # stored: two steps up
    "udalit.wav": tone([(520, 300, 0.18)]),                     # deleted: low and falling
    "click.wav": tone([(1800, 1500, 0.025)], 0.3),              # a click
    "mmhmm.wav": tone([(440, 520, 0.07), (520, 440, 0.09)], 0.25),  # a page switch
}

if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for name, samples in SOUNDS.items():
        write(name, samples)
