#!/usr/bin/env python3
"""Many autoplay sessions at once: `zeph --autoplay --seeds 1-3 --jobs 2` plays one process per
seed and writes players.csv (a row per seed) and distribution.json (bands per game minute); a
second batch of the same seeds writes the same bytes; tools/report/plot.py, run as the program
it is (its own interpreter, whatever python3 comes first on PATH), draws distribution.png.

    batch_check.py ZEPH PLOT_PY
"""
import csv
import json
import os
import pathlib
import subprocess
import sys
import tempfile

MINUTES = 2


def batch(zeph, report):
    environment = {k: v for k, v in os.environ.items() if k != "ZEPH_SETTINGS"}
    done = subprocess.run([zeph, "--autoplay", "--seeds", "1-3", "--jobs", "2", "--minutes",
                           str(MINUTES), "--player", "casual", "--report", str(report)],
                          capture_output=True, text=True, timeout=600, env=environment)
    assert done.returncode == 0, done
    return (report / "players.csv").read_bytes(), (report / "distribution.json").read_bytes()


def main(zeph, plot):
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        first = batch(zeph, folder / "first")
        assert batch(zeph, folder / "second") == first, "two batches of one seed range differ"
        with (folder / "first" / "players.csv").open(newline="") as file:
            rows = list(csv.DictReader(file))
        assert [row["seed"] for row in rows] == ["1", "2", "3"], rows
        for row in rows:
            assert row["exit_status"] == "0" and row["player"] == "casual", row
            assert row["minutes"] == str(MINUTES), row
            summary = json.loads((folder / "first" / f"seed-{row['seed']}" /
                                  "summary.json").read_text())
            assert row["videos"] == str(summary["videos"]), (row, summary)
        distribution = json.loads(first[1])
        assert distribution["seeds"] == [1, 2, 3] and distribution["failedSessions"] == 0
        for name in ("battle_level", "cash_yuan", "cashed_out_yuan", "videos"):
            bands = distribution["series"][name]
            assert all(len(bands[key]) == MINUTES for key in ("p10", "median", "p90")), name
            assert all(low <= mid <= high for low, mid, high in
                       zip(bands["p10"], bands["median"], bands["p90"])), (name, bands)
        # Run as a program: its first line names the interpreter that has matplotlib.
        drawn = subprocess.run([plot, str(folder / "first")], capture_output=True, text=True,
                               timeout=120)
        assert drawn.returncode == 0, drawn
        picture = (folder / "first" / "distribution.png").read_bytes()
        assert picture.startswith(b"\x89PNG\r\n\x1a\n"), "distribution.png is not a PNG"
    print("three seeds in two processes at a time, the same report twice, and its picture")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
