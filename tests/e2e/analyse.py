#!/usr/bin/env python3
"""Reads a raw recording (s16le, 44100 Hz, mono) and prints its loud and quiet stretches as
'loud 1.50' / 'quiet 0.20' lines, in seconds, 50 ms resolution, with the leading silence as
'lead' (its length shows when the sound began)."""
import array
import math
import sys

RATE = 44100
WINDOW = RATE // 20


def stretches(path, threshold=0.02):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    runs = []
    for start in range(0, len(samples) - WINDOW + 1, WINDOW):
        chunk = samples[start:start + WINDOW]
        rms = math.sqrt(sum(s * s for s in chunk) / WINDOW) / 32768
        kind = "loud" if rms > threshold else "quiet"
        if runs and runs[-1][0] == kind:
            runs[-1][1] += 1
        else:
            runs.append([kind, 1])
    if runs and runs[0][0] == "quiet":
        runs[0][0] = "lead"
    return [(kind, n / 20) for kind, n in runs]


if __name__ == "__main__":
    for kind, seconds in stretches(sys.argv[1]):
        print(f"{kind} {seconds:.2f}")
