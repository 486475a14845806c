"""Renders one score or recipe of assets/audio to a WAV file. assets/audio/README.md describes both formats."""

import argparse
import math
import sys
import wave
from array import array
from operator import mul
from pathlib import Path

import recipe
import score
from source import RATE, Source, SourceError

PEAK_DB = -4.0
LOUDNESS_WINDOW = 0.1
SILENCE_DB = -54.0
FADE_OUT = 0.03


def from_decibels(decibels):
    return 10 ** (decibels / 20)


def wrap_tail(samples, length):
    """What rings on past the end of a loop is heard over its start, so the seam is like any other moment."""
    looped = samples[:length]
    looped.extend([0.0] * (length - len(looped)))
    for i in range(length, len(samples)):
        looped[i % length] += samples[i]
    return looped


def trim_tail(samples, channels):
    floor = peak(samples) * from_decibels(SILENCE_DB)
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    trimmed = samples[: (last // channels + 1) * channels]
    fade = min(round(FADE_OUT * RATE) * channels, len(trimmed) // 4)
    for i in range(fade):
        trimmed[-1 - i] *= i / fade
    return trimmed


def peak(samples):
    return max(max(samples), -min(samples))


def loudest_rms(samples, channels):
    size = round(LOUDNESS_WINDOW * RATE) * channels
    windows = (samples[start : start + size] for start in range(0, len(samples), size))
    return math.sqrt(max(sum(map(mul, window, window)) for window in windows) / size)


def master(source, samples, channels, loop_seconds):
    if not any(samples):
        raise SourceError(f"{source.path}: makes no sound")
    if loop_seconds:
        samples = wrap_tail(samples, round(loop_seconds * RATE) * channels)
    else:
        samples = trim_tail(samples, channels)
    wanted = from_decibels(source.setting("loudness")) / loudest_rms(samples, channels)
    gain = 32767 * min(wanted, from_decibels(PEAK_DB) / peak(samples))
    return array("h", [round(sample * gain) for sample in samples])


def write_wav(path, samples, channels):
    with wave.open(str(path), "wb") as file:
        file.setparams((channels, 2, RATE, 0, "NONE", ""))
        file.writeframes(samples.tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--fluidsynth", required=True)
    parser.add_argument("--soundfont", required=True)
    arguments = parser.parse_args()

    source = Source(arguments.source)
    if arguments.source.suffix == ".score":
        samples, channels, loop_seconds = score.render(source, arguments.fluidsynth, arguments.soundfont)
    else:
        samples, channels, loop_seconds = recipe.render(source)
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    write_wav(arguments.output, master(source, samples, channels, loop_seconds), channels)


if __name__ == "__main__":
    try:
        main()
    except SourceError as error:
        sys.exit(str(error))
