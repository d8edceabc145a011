#!/usr/bin/env python3
"""Writes the vessel's ambient wave: one second of a low, slowly breathing hum, 8-bit mono at 11025 Hz,
made here from sines so that the data carries no recording of anyone else's.

Usage: make-ambient-wave.py <output .wav>"""
import math
import struct
import sys

RATE = 11025
SECONDS = 1.0


def samples():
    count = int(RATE * SECONDS)
    for i in range(count):
        t = i / RATE
        # 55 Hz and its octave, swelling twice a second; loops without a click (whole periods).
        swell = 0.75 + 0.25 * math.sin(2 * math.pi * 2 * t)
        value = swell * (0.6 * math.sin(2 * math.pi * 55 * t) + 0.3 * math.sin(2 * math.pi * 110 * t))
        yield 128 + int(round(100 * value))


def main():
    data = bytes(samples())
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8)
    with open(sys.argv[1], "wb") as out:
        out.write(header + fmt + b"data" + struct.pack("<I", len(data)) + data)


if __name__ == "__main__":
    main()
