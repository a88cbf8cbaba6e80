#!/usr/bin/python3
"""Draws an autoplay report.

A session's folder (`zeph --headless --autoplay --report DIR`) holds DIR/timeline.csv: it writes
DIR/economy.png, four panels over game minutes: progress (battle level, top hero level), money
(coins, cash and cashed-out yuan), energy and advertisement coins, and activity (videos watched,
windows opened, errors logged).

The folder of many sessions (`zeph --autoplay --seeds A-B --report DIR`) holds
DIR/distribution.json: it writes DIR/distribution.png, the median and the 10-90 % band over the
sessions of the battle level, the cash, the cashed-out yuan and the videos at every game minute.

    tools/report/plot.py DIR

It runs with Debian's /usr/bin/python3 and its python3-matplotlib (scripts/install-deps.sh
installs it), whatever python3 comes first on PATH.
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
           "ad_coins", "videos", "windows", "errors", "cashed_out_yuan"]

# The distribution's series: the name in distribution.json, the panel's title and unit.
SERIES = [("battle_level", "battle level", "level"), ("cash_yuan", "cash", "yuan"),
          ("cashed_out_yuan", "cashed out", "yuan"), ("videos", "videos watched", "total")]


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
    cash.plot(minutes, data["cashed_out_yuan"], label="cashed out (yuan)", color="tab:olive",
              linestyle="-.")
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


def read_distribution(path):
    """The distribution's series; raises ValueError on a malformed file."""
    distribution = json.loads(path.read_text(encoding="utf-8"))
    try:
        series = distribution["series"]
        for name, _, _ in SERIES:
            bands = series[name]
            if not len({len(bands[key]) for key in ("p10", "median", "p90")}) == 1:
                raise ValueError(f"{path}: the bands of {name} differ in length")
            for key in ("p10", "median", "p90"):
                [float(value) for value in bands[key]]
    except (KeyError, TypeError) as error:
        raise ValueError(f"{path}: not a distribution ({error})") from None
    if not series[SERIES[0][0]]["median"]:
        raise ValueError(f"{path}: no game minutes")
    return distribution


def plot_distribution(distribution, out):
    """Draws the median and the 10-90 % band of each series into a PNG."""
    seeds = distribution.get("seeds", [])
    title = (f"Autoplay, {distribution.get('player') or 'players'}: {len(seeds)} sessions "
             f"(seeds {seeds[0] if seeds else '-'}-{seeds[-1] if seeds else '-'})")
    figure, axes = plt.subplots(len(SERIES), 1, figsize=(9, 12), sharex=True)
    figure.suptitle(title)
    for axis, (name, label, unit) in zip(axes, SERIES):
        bands = distribution["series"][name]
        minutes = list(range(1, len(bands["median"]) + 1))
        axis.fill_between(minutes, bands["p10"], bands["p90"], color="tab:blue", alpha=0.25,
                          label="10-90 %")
        axis.plot(minutes, bands["median"], color="tab:blue", label="median")
        axis.set_title(label, loc="left", fontsize=10)
        axis.set_ylabel(unit)
        axis.grid(True, alpha=0.3)
        axis.legend(loc="upper left")
    axes[-1].set_xlabel("game minute")
    figure.tight_layout()
    figure.savefig(out, dpi=100)
    plt.close(figure)


def main():
    parser = argparse.ArgumentParser(description="Draws an autoplay report.")
    parser.add_argument("report", type=pathlib.Path, help="the folder given to --report")
    args = parser.parse_args()
    timeline = args.report / "timeline.csv"
    distribution = args.report / "distribution.json"
    if not timeline.exists() and not distribution.exists():
        print(f"plot.py: {args.report} holds neither timeline.csv nor distribution.json",
              file=sys.stderr)
        return 1
    try:
        data = read_timeline(timeline) if timeline.exists() else None
        spread = read_distribution(distribution) if distribution.exists() else None
    except (OSError, ValueError) as error:
        print(f"plot.py: {error}", file=sys.stderr)
        return 1
    if data:
        title = "Autoplay economy"
        try:
            summary = json.loads((args.report / "summary.json").read_text(encoding="utf-8"))
            title += (f" ({summary.get('player')}, seed {summary.get('seed')}, "
                      f"{summary.get('minutes')} game minutes)")
        except (OSError, ValueError):
            pass
        out = args.report / "economy.png"
        plot(data, title, out)
        print(f"wrote {out}")
    if spread:
        out = args.report / "distribution.png"
        plot_distribution(spread, out)
        print(f"wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
