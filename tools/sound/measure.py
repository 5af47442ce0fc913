#!/usr/bin/env python3
"""Measures the built sounds: length, peak and loudness in dB below full scale, and the first and last
samples (a sound that starts or stops away from zero clicks). Usage: measure.py FOLDER."""
import array
import math
import os
import sys
import wave


def measure(path):
    with wave.open(path, "rb") as w:
        rate, frames = w.getframerate(), w.readframes(w.getnframes())
        channels, width = w.getnchannels(), w.getsampwidth()
    s = array.array("h", frames)
    peak = max(abs(v) for v in s) / 32768
    active = [v for v in s if abs(v) > 3]
    rms = math.sqrt(sum(v * v for v in active) / max(len(active), 1)) / 32768
    db = lambda x: 20 * math.log10(max(x, 1e-9))
    return (f"{os.path.basename(path):20} {len(s) / rate:6.2f} s  {rate} Hz {channels} ch {8 * width} bit  "
            f"peak {db(peak):6.1f} dBFS  rms {db(rms):6.1f} dBFS  ends {s[0]} {s[-1]}  "
            f"largest step at the ends {max(abs(s[i + 1] - s[i]) for i in list(range(5)) + list(range(len(s) - 6, len(s) - 1)))}")


def main():
    folder = sys.argv[1]
    for name in sorted(os.listdir(folder)):
        if name.endswith(".wav"):
            print(measure(os.path.join(folder, name)))


if __name__ == "__main__":
    main()
