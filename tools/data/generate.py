#!/usr/bin/env python3
"""Generates the game's tables and texts.

    python3 tools/data/generate.py [--out ASSETS_DIR]

Writes Config/*.json and Config_Audit/*.json under the assets folder (default: the repository's
assets/). Re-running it reproduces the committed files byte for byte.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from zephdata import config_keys, heroes  # noqa: E402
from zephdata.output import table_text, write_text  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def normal_tables():
    return {
        "Config": config_keys.table(),
        "Hero": heroes.table(),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "assets"),
                        help="assets folder to write into")
    args = parser.parse_args()
    for name, records in normal_tables().items():
        write_text(os.path.join(args.out, "Config", name + ".json"), table_text(records))
    return 0


if __name__ == "__main__":
    sys.exit(main())
