"""Turns a score into MIDI and has FluidSynth play it."""

import os
import random
import re
import struct
import subprocess
import tempfile
from array import array
from dataclasses import dataclass
from itertools import cycle
from pathlib import Path

from source import RATE, midi_key, options, pitch_class

TICKS_PER_BEAT = 480
RING_OUT = 3.0
DRUM_CHANNEL = 9
MELODIC_CHANNELS = [channel for channel in range(16) if channel != DRUM_CHANNEL]
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "tom": 43, "crash": 49, "tamb": 54, "shake": 70, "block": 76, "tri": 81,
}
CHORD = re.compile(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?")
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}
# Degree: (which tone of the chord, octaves up).
DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1)}
ACCENTS = {"!": 1.2, "?": 0.68}
VELOCITY = 88
# No player strikes two notes alike.
VELOCITY_SPREAD = 5


class Chord:
    def __init__(self, name):
        match = CHORD.fullmatch(name)
        if not match:
            raise ValueError(f"'{name}' is not a chord")
        self.root = pitch_class(match[1])
        self.intervals = QUALITIES[match[2]]
        self.bass = pitch_class(match[3] or match[1])

    def keys(self, word, low):
        def above(pitch):
            return low + (pitch - low) % 12

        if word == "*":
            return [above(self.root + interval) for interval in self.intervals]
        if word == "B":
            return [above(self.bass)]
        tone, octaves = DEGREES[word]
        return [above(self.root) + self.intervals[tone] + 12 * octaves]


class Voice:
    def __init__(self, channel, program=0, volume=100, pan=0, reverb=40, low="c4", hold=0.95):
        self.channel = channel
        self.program = int(program)
        self.controllers = {7: int(volume), 10: 64 + int(pan), 91: int(reverb)}
        self.low = midi_key(low)
        self.hold = float(hold)

    def keys(self, word, chord):
        if self.channel == DRUM_CHANNEL:
            return [DRUMS[word]]
        if word[0].islower():
            return [midi_key(word)]
        if chord is None:
            raise ValueError(f"'{word}' needs the section's chords")
        return chord.keys(word, self.low)


@dataclass
class Note:
    """Times are in bars."""

    voice: Voice
    keys: list
    start: float
    length: float
    accent: float


def steps(bar):
    """Yields (word, start, length): a bar is shared evenly among its words, and [a b] shares one step."""
    groups = [group.strip("[]").split() for group in re.findall(r"\[[^\]]*\]|\S+", bar)]
    for i, group in enumerate(groups):
        length = 1 / len(groups) / len(group)
        for j, word in enumerate(group):
            yield word, i / len(groups) + j * length, length


def bars(text):
    return [bar for bar in text.split("|") if bar.strip()]


class Section:
    def __init__(self, length):
        self.length = int(length)
        self.chords = []
        self.notes = []

    def timeline(self, text):
        """A line shorter than the section repeats."""
        written = bars(text)
        if not written or self.length % len(written):
            raise ValueError(f"{len(written)} bars do not fill a section of {self.length}")
        for number, bar in zip(range(self.length), cycle(written)):
            for word, start, length in steps(bar):
                yield word, number + start, length

    def set_chords(self, text):
        self.chords = [(start, Chord(word)) for word, start, _ in self.timeline(text)]

    def chord_at(self, time):
        return next((chord for start, chord in reversed(self.chords) if start <= time + 1e-6), None)

    def add_line(self, voice, text):
        note = None
        for word, start, length in self.timeline(text):
            if word == ".":
                note = None
            elif word != "-":
                names = word.rstrip("!?").split("+")
                keys = [key for name in names for key in voice.keys(name, self.chord_at(start))]
                note = Note(voice, keys, start, length, ACCENTS.get(word[-1], 1))
                self.notes.append(note)
            elif note:
                note.length += length


def parse(source):
    """Returns the voices, and the sections in the order they are played."""
    voices, sections = {}, []
    channels = list(MELODIC_CHANNELS)
    for number, keyword, rest in source.lines:
        name, _, details = rest.partition(" ")
        with source.blame(number):
            if keyword == "voice":
                voices[name] = Voice(DRUM_CHANNEL if name == "drums" else channels.pop(0), **options(details))
            elif keyword == "section":
                sections.append(Section(details))
            elif not sections:
                raise ValueError(f"'{keyword}' stands outside a section")
            elif keyword == "chords":
                sections[-1].set_chords(rest)
            else:
                sections[-1].add_line(voices[keyword], rest)
    return voices.values(), sections


def midi_events(voices, sections, ticks_per_bar):
    """Yields (tick, message)."""
    for voice in voices:
        yield 0, bytes([0xC0 | voice.channel, voice.program])
        for controller, value in voice.controllers.items():
            yield 0, bytes([0xB0 | voice.channel, controller, value])

    chance = random.Random(0)
    bar = 0
    for section in sections:
        for note in section.notes:
            start = round((bar + note.start) * ticks_per_bar)
            end = start + round(note.length * note.voice.hold * ticks_per_bar) - 1
            velocity = round(VELOCITY * note.accent + VELOCITY_SPREAD * (2 * chance.random() - 1))
            for key in note.keys:
                yield start, bytes([0x90 | note.voice.channel, key, velocity])
                yield end, bytes([0x80 | note.voice.channel, key, 0])
        bar += section.length


def variable_length(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(value & 0x7F | 0x80)
    return bytes(reversed(groups))


def midi_file(events, microseconds_per_beat, last_tick):
    track = bytearray(b"\x00\xff\x51\x03" + microseconds_per_beat.to_bytes(3, "big"))
    now = 0
    for tick, message in sorted(events, key=lambda event: event[0]) + [(last_tick, b"\xff\x2f\x00")]:
        track += variable_length(tick - now) + message
        now = tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track


def synthesise(midi, fluidsynth, soundfont):
    with tempfile.TemporaryDirectory() as folder:
        midi_path, raw_path = Path(folder, "score.mid"), Path(folder, "score.raw")
        midi_path.write_bytes(midi)
        # No settings of the user's, and no chorus, whose slow swing would not meet itself at the loop's seam.
        command = [fluidsynth, "-niq", "-f", os.devnull, "-C0", "-R1", "-o", "synth.reverb.room-size=0.55"]
        command += ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw_path, soundfont, midi_path]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        return array("f", raw_path.read_bytes())


def render(source, fluidsynth, soundfont):
    """Returns the samples, the number of channels, and the length of the loop (0 for none)."""
    voices, sections = parse(source)
    beat = 60 / source.setting("tempo")
    beats_per_bar = source.setting("beats", 4)
    beats = sum(section.length for section in sections) * beats_per_bar
    events = midi_events(voices, sections, TICKS_PER_BEAT * beats_per_bar)
    last_tick = round((beats + RING_OUT / beat) * TICKS_PER_BEAT)
    stereo = synthesise(midi_file(events, round(beat * 1e6), last_tick), fluidsynth, soundfont)
    if source.path.parent.name == "music":
        return stereo, 2, beats * beat
    # Only a sound of one channel can be given a place in the world.
    return array("f", map(sum, zip(stereo[0::2], stereo[1::2]))), 1, 0
