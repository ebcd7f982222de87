#!/usr/bin/env python3
"""Writes one of the service's own music pieces as a Standard MIDI File.

Each piece is made from its seed: a chord progression in a key, a melody that walks the chord
tones and the scale, a bass on the roots and a soft pad, at a tempo and with instruments chosen by
the seed. The same seed always gives the same file.

Usage: make_piece.py SEED OUT.mid
"""
import random
import struct
import sys

TICKS = 480  # per quarter note
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
PROGRESSIONS = [[0, 5, 3, 4], [0, 3, 4, 4], [0, 4, 5, 3], [5, 3, 0, 4], [0, 2, 3, 4]]
LEADS = [0, 4, 11, 24, 40, 56, 71, 73]  # piano, e-piano, vibraphone, guitar, violin, trumpet...
PADS = [48, 49, 50, 52, 89, 91]


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def track(events):
    """events: (tick, bytes) in any order; returns an MTrk chunk."""
    data = b""
    last = 0
    for tick, message in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
        data += variable_length(tick - last) + message
        last = tick
    data += variable_length(0) + b"\xFF\x2F\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def note(events, channel, start, length, pitch, velocity):
    events.append((start, bytes([0x90 | channel, pitch, velocity])))
    events.append((start + length, bytes([0x80 | channel, pitch, 0])))


def piece(seed):
    rng = random.Random(seed)
    scale = MAJOR if rng.random() < 0.6 else MINOR
    key = 48 + rng.randrange(12)
    tempo = rng.choice([84, 96, 108, 120, 132])
    progression = rng.choice(PROGRESSIONS)
    beats = 4
    bars = 16
    events = [(0, b"\xFF\x51\x03" + struct.pack(">I", 60_000_000 // tempo)[1:])]
    events.append((0, bytes([0xC0, rng.choice(LEADS)])))
    events.append((0, bytes([0xC1, 32])))  # acoustic bass
    events.append((0, bytes([0xC2, rng.choice(PADS)])))

    def degree(step):
        octave, index = divmod(step, len(scale))
        return key + 12 * octave + scale[index]

    position = 7  # the melody's scale step, around the key's octave
    for bar in range(bars):
        root = progression[bar % len(progression)]
        start = bar * beats * TICKS
        chord = [root, root + 2, root + 4]
        for tone in chord:
            note(events, 2, start, beats * TICKS, degree(tone + 7), 40)
        for beat in range(beats):
            note(events, 1, start + beat * TICKS, TICKS - 20, degree(root) - 12,
                 70 if beat == 0 else 55)
        tick = start
        while tick < start + beats * TICKS:
            length = rng.choice([TICKS // 2, TICKS // 2, TICKS, TICKS * 3 // 2])
            length = min(length, start + beats * TICKS - tick)
            if rng.random() < 0.6:
                targets = [t + 7 * k for t in chord for k in (0, 1, 2)]
                position = min(targets, key=lambda t: abs(t - position) + rng.random())
            else:
                position += rng.choice([-1, 1])
            position = max(5, min(16, position))
            if bar == bars - 1 and tick + length >= start + beats * TICKS:
                position = 7  # end on the key note
            note(events, 0, tick, length - 10, degree(position) + 12, rng.randrange(70, 96))
            tick += length
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS)
    return header + track(events)


def main():
    seed = int(sys.argv[1])
    with open(sys.argv[2], "wb") as out:
        out.write(piece(seed))


if __name__ == "__main__":
    main()
