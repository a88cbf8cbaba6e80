#!/usr/bin/env python3
"""Draws an autoplay session's economy: reads DIR/timeline.csv (written by
`zeph --headless --autoplay --report DIR`) and writes DIR/economy.png, four panels over game
minutes: progress (battle level, top hero level), money (coins, cash in yuan), energy and
advertisement coins, and activity (videos watched, windows opened, errors logged).

    python3 tools/report/plot.py DIR [--out FILE]

Needs Debian's python3-matplotlib (scripts/install-deps.sh installs it).
"""
import argparse
import csv
import json
import pathlib
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (the back end is chosen first)

COLUMNS = ["minute", "battle_level", "top_hero_level", "coins", "cash_yuan", "energy",
           "ad_coins", "videos", "windows", "errors"]


def read_timeline(path):
    """The timeline's columns as lists of numbers; raises ValueError on a malformed file."""
    with path.open(newline="", encoding="utf-8") as file:
        reader = csv.DictReader(file)
        missing = [name for name in COLUMNS if name not in (reader.fieldnames or [])]
        if missing:
            raise ValueError(f"{path}: missing columns {', '.join(missing)}")
        data = {name: [] for name in COLUMNS}
        for line, row in enumerate(reader, start=2):
            try:
                for name in COLUMNS:
                    data[name].append(float(row[name]))
            except (TypeError, ValueError):
                raise ValueError(f"{path}:{line}: not a row of numbers") from None
    if not data["minute"]:
        raise ValueError(f"{path}: no rows")
    return data


def plot(data, title, out):
    """Draws the four panels into a PNG."""
    minutes = data["minute"]
    figure, axes = plt.subplots(4, 1, figsize=(9, 12), sharex=True)
    figure.suptitle(title)

    progress = axes[0]
    progress.plot(minutes, data["battle_level"], label="battle level", color="tab:red")
    progress.plot(minutes, data["top_hero_level"], label="top hero level", color="tab:purple")
    progress.set_ylabel("level")
    progress.legend(loc="upper left")

    money = axes[1]
    money.plot(minutes, data["coins"], label="coins", color="tab:orange")
    money.set_ylabel("coins")
    cash = money.twinx()
    cash.plot(minutes, data["cash_yuan"], label="cash (yuan)", color="tab:green", linestyle="--")
    cash.set_ylabel("yuan")
    lines = money.get_legend_handles_labels()[0] + cash.get_legend_handles_labels()[0]
    money.legend(lines, [line.get_label() for line in lines], loc="upper left")

    energy = axes[2]
    energy.plot(minutes, data["energy"], label="energy", color="tab:blue")
    energy.plot(minutes, data["ad_coins"], label="advertisement coins", color="tab:brown")
    energy.set_ylabel("count")
    energy.legend(loc="upper left")

    activity = axes[3]
    activity.plot(minutes, data["videos"], label="videos watched", color="tab:cyan")
    activity.plot(minutes, data["windows"], label="windows opened", color="tab:gray")
    activity.plot(minutes, data["errors"], label="errors logged", color="black", linestyle=":")
    activity.set_ylabel("total")
    activity.set_xlabel("game minute")
    activity.legend(loc="upper left")

    for axis in axes:
        axis.grid(True, alpha=0.3)
    figure.tight_layout()
    figure.savefig(out, dpi=100)
    plt.close(figure)


def main():
    parser = argparse.ArgumentParser(description="Draws an autoplay report's economy.")
    parser.add_argument("report", type=pathlib.Path, help="the folder given to --report")
    parser.add_argument("--out", type=pathlib.Path, help="the picture (default DIR/economy.png)")
    args = parser.parse_args()
    try:
        data = read_timeline(args.report / "timeline.csv")
    except (OSError, ValueError) as error:
        print(f"plot.py: {error}", file=sys.stderr)
        return 1
    title = "Autoplay economy"
    try:
        summary = json.loads((args.report / "summary.json").read_text(encoding="utf-8"))
        title += f" (seed {summary.get('seed')}, {summary.get('minutes')} game minutes)"
    except (OSError, ValueError):
        pass
    out = args.out or args.report / "economy.png"
    plot(data, title, out)
    print(f"wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
