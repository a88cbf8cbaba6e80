#!/usr/bin/env python3
"""Checks the committed art against the lists of tools/art without re-drawing anything:
every atlas description is well formed and fits its PNG, names are unique across atlases and
match sprites.txt, every sprite the game, its tables (assets/Config*) and
tools/data/sprite_names.txt name exists, and every sound clip is a readable WAV file within the
size budget. Exits non-zero with the problems found.
Usage: check.py [--assets DIR]"""

import argparse
import json
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from build import DATA_NAMES, read_manifest  # noqa: E402
from pack import MAX_SIDE  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
SOUNDS_SH = os.path.join(HERE, "sounds.sh")
SOUND_BUDGET = 2 * 1024 * 1024

# Families the data tables draw from, and the sprite names the game's code uses directly.
REQUIRED = (
    [f"hero_{n}" for n in range(1, 73)]
    + [f"enemy_{n}" for n in range(1, 13)]
    + [f"icon_head_{n}" for n in range(1, 16)]
    + [f"icon_pig_{n}" for n in range(1, 11)]
    + [f"icon_study_{n}" for n in range(1, 13)]
    + [f"icon_shop_{n}" for n in range(1, 13)]
    + [f"icon_levelup_{n}" for n in range(1, 11)]
    + [f"ui_icon_dh_{n}" for n in range(1, 8)]
    + [f"ui_icon_hb_{n}" for n in range(1, 4)]
    + "icon_coin icon_cash icon_energy icon_box icon_redpocket icon_adcoin icon_phone".split()
    + "icon_chip_phone icon_chip_hf icon_chip_jd icon_chip_air icon_chip_rmb".split()
    + "ui_icon_hua_1 ui_icon_hua_2 ui_icon_lb_3 ui_icon_libao ui_icon_mf ui_icon_mf_1".split()
    + "ui_icon_xydzp_1 ui_btn_djcj_1 ui_btn_gk ui_btn_yj ui_btn_slhb_hb ui_btn_slhb_tx ui_btn_kong".split()
)


PICTURE = re.compile(r"(icon|hero|enemy|ui_icon|ui_btn|zidan)_\w+")
RED_RECORD = re.compile(r"^\s*redRecord_\d+\s*=[^,]*,\s*(\S+)\s*$", re.M)


def table_pictures(assets):
    """Every picture name that the shipped tables and texts refer to: text values of the
    tables that look like sprite names, the projectile sprites of the hero table's
    BulletType, and the icon part of the "redRecord_" texts."""
    found = set()

    def walk(value):
        if isinstance(value, dict):
            for v in value.values():
                walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)
        elif isinstance(value, str) and PICTURE.fullmatch(value):
            found.add(value)

    for folder in ("Config", "Config_Audit"):
        path = os.path.join(assets, folder)
        for file in sorted(os.listdir(path)) if os.path.isdir(path) else []:
            with open(os.path.join(path, file), encoding="utf-8") as f:
                if file.endswith(".json"):
                    rows = json.load(f)
                    walk(rows)
                    if file == "Hero.json":
                        # A hero's shots are drawn with the sprite of its projectile kind.
                        found.update(f"zidan_{row['BulletType']}" for row in rows
                                     if isinstance(row, dict) and row.get("BulletType"))
                elif file.endswith(".txt"):
                    found.update(RED_RECORD.findall(f.read()))
    return found


def png_size(path):
    """(width, height) from a PNG header, or None when the file is not a PNG."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_atlases(folder, problems):
    """Names of all sprites found; appends what is wrong to problems."""
    names = {}
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".json"):
            continue
        where = os.path.join("sprites", file)
        with open(os.path.join(folder, file), encoding="utf-8") as f:
            atlas = json.load(f)
        image = os.path.join(folder, str(atlas.get("image", "")))
        size = png_size(image) if os.path.isfile(image) else None
        if size is None:
            problems.append(f"{where}: image '{atlas.get('image')}' missing or not a PNG")
            continue
        if max(size) > MAX_SIDE:
            problems.append(f"{where}: image {size[0]}x{size[1]} above {MAX_SIDE}")
        for s in atlas.get("sprites", []):
            n = s.get("name")
            if n in names:
                problems.append(f"{where}: '{n}' also in {names[n]}")
            names[n] = where
            if not all(isinstance(s.get(k), int) for k in "xywh"):
                problems.append(f"{where}: '{n}' needs integer x, y, w, h")
            elif s["w"] <= 0 or s["h"] <= 0 or s["x"] < 0 or s["y"] < 0 or s["x"] + s["w"] > size[0] or s["y"] + s["h"] > size[1]:
                problems.append(f"{where}: '{n}' lies outside its {size[0]}x{size[1]} image")
    return set(names)


def check_sounds(folder, problems):
    """Every clip sounds.sh writes is a 16-bit PCM WAV; the set stays within the budget."""
    with open(SOUNDS_SH, encoding="utf-8") as f:
        wanted = set(re.findall(r"^\s*(?:.*;\s*)?finish (\w+)", f.read(), re.M))
    total = 0
    for name in sorted(wanted):
        path = os.path.join(folder, f"{name}.wav")
        if not os.path.isfile(path):
            problems.append(f"Sounds/{name}.wav missing")
            continue
        total += os.path.getsize(path)
        with open(path, "rb") as f:
            head = f.read(36)
        if len(head) < 36 or head[:4] != b"RIFF" or head[8:12] != b"WAVE" or struct.unpack("<HH", head[20:24])[0] != 1:
            problems.append(f"Sounds/{name}.wav is not a PCM WAV file")
    if total > SOUND_BUDGET:
        problems.append(f"sounds take {total} bytes, above {SOUND_BUDGET}")
    return wanted


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(ROOT, "assets"), help="assets folder")
    args = parser.parse_args()
    problems = []
    found = check_atlases(os.path.join(args.assets, "sprites"), problems)
    listed = {e.name for e in read_manifest()}
    for name in sorted(listed - found):
        problems.append(f"'{name}' is in sprites.txt but in no atlas (run build.py)")
    for name in sorted(found - listed):
        problems.append(f"'{name}' is in an atlas but not in sprites.txt")
    wanted = set(REQUIRED) | table_pictures(args.assets)
    if os.path.exists(DATA_NAMES):
        with open(DATA_NAMES, encoding="utf-8") as f:
            wanted |= {n.strip() for n in f if n.strip() and not n.startswith("#")}
    for name in sorted(wanted - found):
        problems.append(f"sprite '{name}' is used by the game but drawn nowhere")
    clips = check_sounds(os.path.join(args.assets, "Sounds"), problems)
    for p in problems:
        print(p, file=sys.stderr)
    print(f"{len(found)} sprites, {len(clips)} sounds: {'ok' if not problems else f'{len(problems)} problems'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
