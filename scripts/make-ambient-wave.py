#!/usr/bin/env python3
"""Writes the RUDERO's ambient wave, the cockpit's sound at rest: six seconds of a low turbine hum
with a slow beat, the hiss of the air conditioning and a faint whine, 16-bit mono at 22050 Hz.
Made here from sines and seeded noise, so the data carries no recording of anyone else's.

The sound add-on plays it over and over, so it is a seamless loop: every sine runs a whole number
of periods in the six seconds, and the hiss is noise filtered round the loop until the filter's
state at the end is the one it started with.

Usage: make-ambient-wave.py [<output .wav>]  (default: data/vessel/Sound/Vessel/KELDAROUTPOST/ambient.wav)"""
import math
import os
import random
import struct
import sys

RATE = 22050
SECONDS = 6
COUNT = RATE * SECONDS


def tone(cycles_per_loop, i):
    """A sine with a whole number of periods in the loop."""
    return math.sin(2 * math.pi * cycles_per_loop * i / COUNT)


def hiss():
    """White noise, low-passed by a one-pole filter run twice round the loop: the second lap starts
    from the state the first one ended in, so the filtered loop joins itself."""
    rng = random.Random(20261218)
    noise = [rng.uniform(-1, 1) for _ in range(COUNT)]
    state, out = 0.0, [0.0] * COUNT
    for lap in range(2):
        for i, n in enumerate(noise):
            state += 0.08 * (n - state)
            out[i] = state
    return out


def samples():
    air = hiss()
    for i in range(COUNT):
        beat = 0.8 + 0.2 * tone(3, i)  # the two engines' hums beating twice every four seconds
        hum = beat * (0.32 * tone(55 * SECONDS, i) + 0.16 * tone(110 * SECONDS + 3, i) + 0.08 * tone(165 * SECONDS, i))
        whine = (0.035 + 0.01 * tone(2, i)) * tone(1760 * SECONDS, i)
        value = hum + whine + 0.9 * air[i]
        yield max(-32767, min(32767, int(round(value * 26000))))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "vessel", "Sound", "Vessel",
                                                              "KELDAROUTPOST", "ambient.wav")
    data = b"".join(struct.pack("<h", s) for s in samples())
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    with open(path, "wb") as out:
        out.write(header + fmt + b"data" + struct.pack("<I", len(data)) + data)


if __name__ == "__main__":
    main()
