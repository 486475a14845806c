#!/usr/bin/env python3
"""Draws the rows of `bench campaign` as SVG: chart.py RUN... > docs/balance.svg

Each figure is drawn as a band from the lowest to the highest of the runs at each level, with their median as a
line; with a single run the band is the line."""

import math
import statistics
import sys

COLUMNS = ["level", "fights", "defeats", "recruits", "soldiers", "enemies"]
BLUE, RED, GOLD, INK, GRID = "#2f7fd8", "#d8433b", "#d9940f", "#2b2140", "#e4e0ea"
PANELS = [
    ("Getting there", {"fights": BLUE, "defeats": RED}),
    ("Growing", {"recruits": GOLD}),
    ("On the field", {"enemies": RED, "soldiers": BLUE}),
]
WIDTH, HEIGHT, MARGIN = 270, 220, 44
GRID_STEP = 50


def read_run(path):
    with open(path) as lines:
        rows = [line.split() for line in lines]
    return [dict(zip(COLUMNS, map(int, row))) for row in rows if row and all(map(str.isdigit, row))]


def text(x, y, words, anchor="middle", color=INK):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{color}">{words}</text>'


def panel(title, series, runs):
    rows = [row for run in runs for row in run]
    last_level = max(row["level"] for row in rows)
    top = GRID_STEP * math.ceil(max(row[name] for row in rows for name in series) / GRID_STEP)

    def x(level):
        return level * WIDTH / last_level

    def y(value):
        return HEIGHT - value * HEIGHT / top

    yield text(0, -16, f'<tspan font-weight="bold">{title}</tspan>', "start")
    yield text(WIDTH / 2, HEIGHT + 34, "level")
    for level in range(0, last_level + 1, GRID_STEP):
        yield text(x(level), HEIGHT + 16, level)
    for value in range(0, top + 1, GRID_STEP):
        yield f'<path d="M0 {y(value):.0f}H{WIDTH}" stroke="{GRID}"/>' + text(-6, y(value) + 4, value, "end")
    for index, (name, color) in enumerate(series.items()):
        yield text(WIDTH - 64 * index, -16, name, "end", color)
        levels, lowest, median, highest = spread(runs, name)
        band = [f"{x(level):.0f},{y(value):.0f}" for level, value in zip(levels + levels[::-1], highest + lowest[::-1])]
        yield f'<polygon points="{" ".join(band)}" fill="{color}" opacity=".25"/>'
        line = " ".join(f"{x(level):.0f},{y(value):.0f}" for level, value in zip(levels, median))
        yield f'<polyline points="{line}" fill="none" stroke="{color}" stroke-width="1.5"/>'


def spread(runs, name):
    """The levels that every run reached, and at each the lowest, median and highest of the runs' figures."""
    by_level = [{row["level"]: row[name] for row in run} for run in runs]
    levels = sorted(set.intersection(*(set(figures) for figures in by_level)))
    columns = [sorted(figures[level] for figures in by_level) for level in levels]
    return (levels, [column[0] for column in columns], [statistics.median(column) for column in columns],
            [column[-1] for column in columns])


def main():
    runs = [read_run(path) for path in sys.argv[1:]]
    stride = WIDTH + MARGIN + 16
    print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{stride * len(PANELS)}" height="{HEIGHT + 2 * MARGIN}"'
          ' font-family="sans-serif" font-size="12"><rect width="100%" height="100%" fill="#fff"/>')
    for index, (title, series) in enumerate(PANELS):
        print(f'<g transform="translate({MARGIN + index * stride} {MARGIN})">', *panel(title, series, runs), "</g>",
              sep="\n")
    print("</svg>")


main()
