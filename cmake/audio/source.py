"""What scores and recipes share: lines of words, settings, and the names of notes."""

import re
from contextlib import contextmanager

RATE = 44100
SETTINGS = ("loudness", "tempo", "beats", "loop")
SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
NOTE = re.compile(r"([a-g])([#b]?)(\d)")


class SourceError(Exception):
    pass


def pitch_class(name):
    return (SEMITONES[name[0].lower()] + ACCIDENTALS[name[1:]]) % 12


def midi_key(name):
    """c4 is 60."""
    match = NOTE.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    return 12 * (int(match[3]) + 1) + SEMITONES[match[1]] + ACCIDENTALS[match[2]]


def options(text):
    return dict(word.split("=") for word in text.split())


class Source:
    def __init__(self, path):
        self.path = path
        self.lines = []
        self._settings = {}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            keyword, _, rest = line.strip().partition(" ")
            if keyword in SETTINGS:
                with self.blame(number):
                    self._settings[keyword] = float(rest)
            elif keyword and not keyword.startswith("#"):
                self.lines.append((number, keyword, rest.strip()))

    def setting(self, name, default=None):
        if name not in self._settings and default is None:
            raise SourceError(f"{self.path}: no '{name}'")
        return self._settings.get(name, default)

    @contextmanager
    def blame(self, number):
        """Turns a slip in a line into a message that says where it is."""
        try:
            yield
        except KeyError as error:
            raise SourceError(f"{self.path}:{number}: unknown name {error}") from error
        except (ValueError, TypeError, IndexError) as error:
            raise SourceError(f"{self.path}:{number}: {error}") from error
