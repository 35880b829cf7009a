#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a raw recording (s16le, 44100 Hz, mono) and prints its sounding and quiet stretches as
'loud 1.50' / 'quiet 0.20' lines, in seconds at 50 ms resolution; the leading silence is
'lead' (its length shows when sound began). Quiet stretches shorter than --bridge seconds inside
a sound (the gaps of a beeping alarm) count as part of it."""
import argparse
import array
import math

RATE = 44100
WINDOW = RATE // 20


def windows(path, threshold):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    for start in range(0, len(samples) - WINDOW + 1, WINDOW):
        chunk = samples[start:start + WINDOW]
        rms = math.sqrt(sum(s * s for s in chunk) / WINDOW) / 32768
        yield "loud" if rms > threshold else "quiet"


def stretches(path, threshold=0.02, bridge=0.0):
    runs = []
    for kind in windows(path, threshold):
        if runs and runs[-1][0] == kind:
            runs[-1][1] += 1
        else:
            runs.append([kind, 1])
    merged = []
    for i, (kind, n) in enumerate(runs):
        inside = 0 < i < len(runs) - 1
        if kind == "quiet" and inside and n / 20 < bridge:
            kind = "loud"
        if merged and merged[-1][0] == kind:
            merged[-1][1] += n
        else:
            merged.append([kind, n])
    if merged and merged[0][0] == "quiet":
        merged[0][0] = "lead"
    return [(kind, n / 20) for kind, n in merged]


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("recording")
    parser.add_argument("--bridge", type=float, default=0.0)
    args = parser.parse_args()
    for kind, seconds in stretches(args.recording, bridge=args.bridge):
        print(f"{kind} {seconds:.2f}")
