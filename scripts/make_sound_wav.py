#!/usr/bin/env python3
"""Writes the program's own sounds into a folder (default data/), all 22050 Hz,
16-bit mono, synthesised here:

  sound.wav   the reminder and task sound: a two-note chime (E6 then C6 with
              their octave partials), 0.9 s
  alarm.wav   alarm "beeping": four short 2 kHz beeps
  alarm2.wav  alarm "ringing": a bell trill of two tones, 1.4 s
  cow.wav     alarm "cow": a low moo, a buzzing voice through two vowel formants
  cow1.wav    alarm "mad cow": a higher moo that wobbles and rises

Usage: make_sound_wav.py [folder]"""
import math
import os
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


def write(path, samples, level=0.7):
    peak = max(abs(v) for v in samples) or 1.0
    frames = b"".join(struct.pack("<h", int(v / peak * level * 32767)) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def chime():
    total = int(0.9 * RATE)
    a = note(1318.5, 0.0, 0.9, total)
    b = note(1046.5, 0.18, 0.72, total)
    return [x + y for x, y in zip(a, b)]


def beeps():
    out = []
    for _ in range(4):
        for i in range(int(0.09 * RATE)):
            t = i / RATE
            # A soft edge of 3 ms keeps the beep from clicking.
            edge = min(1.0, t / 0.003, (0.09 - t) / 0.003)
            s = math.sin(2 * math.pi * 2000 * t) + 0.3 * math.sin(2 * math.pi * 6000 * t)
            out.append(edge * s)
        out.extend([0.0] * int(0.11 * RATE))
    return out


def bell():
    total = int(1.4 * RATE)
    out = []
    for i in range(total):
        t = i / RATE
        # The clapper strikes 20 times a second, alternating between the two tones.
        strike = (t * 20) % 1.0
        which = int(t * 20) % 2
        f = 1046.5 if which == 0 else 1318.5
        env = math.exp(-9.0 * strike) * min(1.0, (1.4 - t) / 0.05)
        s = math.sin(2 * math.pi * f * t) + 0.4 * math.sin(2 * math.pi * 2.76 * f * t)
        out.append(env * s)
    return out


def formant(freq, centre, width):
    return math.exp(-((freq - centre) / width) ** 2)


def moo(length, pitch, vowel, wobble=0.0, wobble_rate=0.0):
    """A voice of harmonics whose loudness follows two formants; pitch(t) and
    vowel(t) -> (F1, F2) give the glide of the moo."""
    total = int(length * RATE)
    phase = 0.0
    out = []
    for i in range(total):
        t = i / RATE
        f0 = pitch(t / length) * (1.0 + wobble * math.sin(2 * math.pi * wobble_rate * t))
        phase += 2 * math.pi * f0 / RATE
        f1, f2 = vowel(t / length)
        s = 0.0
        k = 1
        while k * f0 < 4000:
            g = formant(k * f0, f1, 120) + 0.6 * formant(k * f0, f2, 180) + 0.04 / k
            s += g * math.sin(k * phase) / math.sqrt(k)
            k += 1
        env = min(1.0, t / 0.18) * min(1.0, (length - t) / 0.35)
        out.append(env * s)
    return out


def cow():
    return moo(1.7,
               lambda x: 105 + 40 * math.sin(math.pi * min(1.0, x * 1.3)) - 15 * x,
               lambda x: (260 + 420 * math.sin(math.pi * x) ** 0.7, 800 + 250 * math.sin(math.pi * x)))


def mad_cow():
    return moo(2.0,
               lambda x: 150 + 160 * x * x + 30 * math.sin(math.pi * 3 * x),
               lambda x: (300 + 450 * abs(math.sin(math.pi * 2.5 * x)), 900 + 400 * x),
               wobble=0.12, wobble_rate=7.0)


def main(folder):
    write(os.path.join(folder, "sound.wav"), chime())
    write(os.path.join(folder, "alarm.wav"), beeps(), 0.6)
    write(os.path.join(folder, "alarm2.wav"), bell(), 0.6)
    write(os.path.join(folder, "cow.wav"), cow())
    write(os.path.join(folder, "cow1.wav"), mad_cow())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data")
