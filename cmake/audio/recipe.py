"""Synthesises a recipe: layers of struck tones and filtered noise."""

import math
import random
from array import array

from source import NOTE, RATE, midi_key, options

# Partials as (multiple of the pitch, strength, how much faster than the pitch itself it dies away).
TIMBRES = {
    "sine": [(1, 1, 1)],
    "reed": [(1, 1, 1), (2, 0.25, 1.2), (3, 0.35, 1.3), (5, 0.12, 1.8)],
    "wood": [(1, 1, 1), (2.57, 0.35, 2), (4.1, 0.2, 3.5)],
    "bell": [(1, 1, 1), (2, 0.35, 1.5), (3.01, 0.15, 2.2), (4.2, 0.08, 3)],
    "coin": [(1, 1, 1), (1.51, 0.4, 1.3), (2.76, 0.3, 2), (4.07, 0.1, 3)],
    "glass": [(1, 1, 1), (1.004, 0.7, 1), (2.32, 0.15, 2.5)],
    "drum": [(1, 1, 1), (1.6, 0.45, 1.6), (2.3, 0.35, 2), (3.6, 0.15, 3)],
}
# Partials above this only make a sound harsh.
HIGHEST_PARTIAL = 11000
DECAY = 4.5


def hertz(word):
    return 440 * 2 ** ((midi_key(word) - 69) / 12) if NOTE.fullmatch(word) else float(word)


def ends(text, parse=float):
    """'a>b' is a change from a to b; 'a' stays."""
    values = [parse(word) for word in text.split(">")]
    return values[0], values[-1]


def between(pair, progress):
    return pair[0] * (pair[1] / pair[0]) ** progress


def envelope(progress, attack, decay):
    """Rises smoothly from nothing and dies away to nothing, so that no sound starts or ends with a click."""
    if progress < attack:
        return math.sin(progress / attack * math.pi / 2) ** 2
    fallen = (progress - attack) / (1 - attack)
    return math.exp(-decay * fallen) * (1 - fallen**4)


def tone(partials, pitch, count, attack):
    audible = [partial for partial in partials if partial[0] * max(pitch) < HIGHEST_PARTIAL]
    phase = 0.0
    for i in range(count):
        phase += math.tau * between(pitch, i / count) / RATE
        yield sum(
            strength * math.sin(phase * multiple) * envelope(i / count, attack, DECAY * haste)
            for multiple, strength, haste in audible
        )


def noise(pitch, count, attack, width, chance):
    """White noise through a state-variable band-pass filter, softened by a low-pass an octave above it."""
    low = band = soft = 0.0
    for i in range(count):
        tuning = 2 * math.sin(math.pi * between(pitch, i / count) / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - width * band)
        soft += min(1.0, 2 * tuning) * (band - soft)
        yield soft * math.sqrt(4 * width / tuning) * envelope(i / count, attack, DECAY)


def add_layer(mix, chance, timbre, pitch, length, at=0, attack=0.002, gain="1", width=0.6, hits=None, every="0.1"):
    pitches = [ends(word, hertz) for word in pitch.split(",")]
    hits = int(hits or len(pitches))
    count = round(float(length) * RATE)
    rise = float(attack) / float(length)
    time = float(at)
    for hit in range(hits):
        progress = hit / max(1, hits - 1)
        glide = pitches[hit % len(pitches)]
        if timbre == "noise":
            samples = noise(glide, count, rise, float(width), chance)
        else:
            samples = tone(TIMBRES[timbre], glide, count, rise)
        start = round(time * RATE)
        strength = between(ends(gain), progress)
        mix.extend([0.0] * (start + count - len(mix)))
        for i, sample in enumerate(samples, start):
            mix[i] += sample * strength
        time += between(ends(every), progress)


def render(source):
    """Returns the samples, the number of channels, and the length of the loop (0 for none)."""
    mix = array("f")
    chance = random.Random(source.path.stem)
    for number, timbre, rest in source.lines:
        with source.blame(number):
            add_layer(mix, chance, timbre, **options(rest))
    return mix, 1, source.setting("loop", 0)
