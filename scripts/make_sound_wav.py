#!/usr/bin/env python3
"""Writes data/sound.wav, the program's own reminder and task sound: a two-note
chime (E6 then C6 with their octave partials), 0.9 s, 22050 Hz, 16-bit mono."""
import math
import struct
import sys
import wave

RATE = 22050


def note(freq, start, length, total):
    out = [0.0] * total
    for i in range(int(length * RATE)):
        t = i / RATE
        env = math.exp(-4.5 * t) * min(1.0, t / 0.004)
        s = math.sin(2 * math.pi * freq * t) + 0.35 * math.sin(2 * math.pi * 2 * freq * t)
        j = int(start * RATE) + i
        if j < total:
            out[j] += env * s
    return out


def main(path):
    total = int(0.9 * RATE)
    a = note(1318.5, 0.0, 0.9, total)
    b = note(1046.5, 0.18, 0.72, total)
    mix = [x + y for x, y in zip(a, b)]
    peak = max(abs(v) for v in mix) or 1.0
    frames = b"".join(struct.pack("<h", int(v / peak * 0.7 * 32767)) for v in mix)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data/sound.wav")
