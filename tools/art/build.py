#!/usr/bin/env python3
"""Re-makes the sprite atlases in assets/sprites from the list in sprites.txt.

Each atlas is drawn as one SVG document (every sprite a nested <svg> at its packed place) and
rasterised with rsvg-convert (Debian's librsvg2-bin). Needs `npm ci` in tools/art first.
Usage: build.py [--out DIR]"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from looks import LOOKS, OVERLAYS  # noqa: E402
from pack import pack  # noqa: E402
from packed import SUFFIX, write_packed  # noqa: E402
from shapes import SHAPES  # noqa: E402
from twemoji import Twemoji  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
MANIFEST = os.path.join(HERE, "sprites.txt")
DATA_NAMES = os.path.join(ROOT, "tools", "data", "sprite_names.txt")
DEFAULT_OUT = os.path.join(ROOT, "assets", "sprites")
FIGURE_SIZE = {"hero": (128, 128), "enemy": (128, 128), "boss": (128, 128)}
ICON_SIZE = (96, 96)


class Entry:
    """One line of the manifest."""

    def __init__(self, atlas, line_no, tokens):
        self.atlas = atlas
        self.where = f"sprites.txt:{line_no}"
        self.name, self.kind = tokens[0], tokens[1]
        self.args = [t for t in tokens[2:] if "=" not in t]
        self.opts = dict(t.split("=", 1) for t in tokens[2:] if "=" in t)
        self.size = None


def _size(text, where):
    m = re.fullmatch(r"(\d+)x(\d+)", text)
    if not m:
        raise SystemExit(f"{where}: size must read WxH, not '{text}'")
    return int(m.group(1)), int(m.group(2))


def read_manifest(path=MANIFEST):
    """The entries of the manifest in file order, checked for shape and unique names."""
    entries, atlas, seen = [], None, set()
    with open(path, encoding="utf-8") as f:
        for no, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                atlas = line.strip("[]").strip()
                continue
            tokens = line.split()
            if atlas is None or len(tokens) < 3:
                raise SystemExit(f"sprites.txt:{no}: needs an [atlas] header and 'name look source'")
            e = Entry(atlas, no, tokens)
            if e.name in seen:
                raise SystemExit(f"{e.where}: sprite '{e.name}' is listed twice")
            seen.add(e.name)
            entries.append(e)
    for e in entries:
        if e.kind == "shape":
            e.size = _size(e.args[1], e.where)
        elif e.kind in LOOKS:
            e.size = _size(e.opts["size"], e.where) if "size" in e.opts else FIGURE_SIZE.get(e.kind, ICON_SIZE)
        elif e.kind != "alias":
            raise SystemExit(f"{e.where}: unknown look '{e.kind}'")
    return entries


def draw(entry, uid, emoji):
    """SVG content of one sprite in its own box."""
    w, h = entry.size
    if entry.kind == "shape":
        kind = entry.args[0]
        if kind not in SHAPES:
            raise SystemExit(f"{entry.where}: unknown shape '{kind}'")
        out = SHAPES[kind](uid, w, h, entry.opts)
    else:
        opts = dict(entry.opts)
        if entry.kind == "hero":
            opts["level"] = entry.name.rsplit("_", 1)[1]
        out = LOOKS[entry.kind](emoji, uid, w, h, entry.args[0], opts)
    for key, overlay in OVERLAYS.items():
        if key in entry.opts:
            out += overlay(emoji, f"{uid}-{key}", w, h, entry.opts[key])
    return out


def build_atlas(name, entries, emoji, out_dir, work):
    """Packs, draws and rasterises one atlas; writes <name>.png, its packed pixels and
    <name>.json."""
    drawn = [e for e in entries if e.kind != "alias"]
    places, (aw, ah) = pack({e.name: e.size for e in drawn})
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{aw}" height="{ah}" viewBox="0 0 {aw} {ah}">'
    ]
    for i, e in enumerate(drawn):
        x, y = places[e.name]
        w, h = e.size
        parts.append(f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="0 0 {w} {h}" overflow="hidden">')
        try:
            parts.append(draw(e, f"{name}{i}", emoji))
        except KeyError as err:
            raise SystemExit(f"{e.where}: {err}") from err
        parts.append("</svg>")
    parts.append("</svg>")
    svg_path = os.path.join(work, f"{name}.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))
    png = os.path.join(out_dir, f"{name}.png")
    subprocess.run(["rsvg-convert", "-f", "png", "-o", png, svg_path], check=True)
    write_packed(png)
    sprites = []
    for e in entries:
        target = e if e.kind != "alias" else next((d for d in drawn if d.name == e.args[0]), None)
        if target is None:
            raise SystemExit(f"{e.where}: alias target '{e.args[0]}' is not drawn in atlas [{name}]")
        x, y = places[target.name]
        sprites.append({"name": e.name, "x": x, "y": y, "w": target.size[0], "h": target.size[1]})
    with open(os.path.join(out_dir, f"{name}.json"), "w", encoding="utf-8") as f:
        json.dump({"image": f"{name}.png", "sprites": sprites}, f, indent=1)
        f.write("\n")
    print(f"{name}: {len(sprites)} sprites, {aw}x{ah}")


def check_data_names(entries, path=DATA_NAMES):
    """Fails when a sprite name that the data tables use is not in the manifest."""
    if not os.path.exists(path):
        return
    known = {e.name for e in entries}
    with open(path, encoding="utf-8") as f:
        wanted = [n.strip() for n in f if n.strip() and not n.startswith("#")]
    missing = sorted(set(wanted) - known)
    if missing:
        raise SystemExit("sprites named by the data tables but not drawn: " + ", ".join(missing))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="output folder (default assets/sprites)")
    args = parser.parse_args()
    entries = read_manifest()
    check_data_names(entries)
    emoji = Twemoji()
    atlases = list(dict.fromkeys(e.atlas for e in entries))
    os.makedirs(args.out, exist_ok=True)
    for old in os.listdir(args.out):
        stem = old[: -len(SUFFIX)] if old.endswith(SUFFIX) else old.rsplit(".", 1)[0]
        if old.endswith((".png", ".json", SUFFIX)) and stem not in atlases:
            os.remove(os.path.join(args.out, old))
    work = tempfile.mkdtemp(prefix="zeph-art-")
    try:
        for atlas in atlases:
            build_atlas(atlas, [e for e in entries if e.atlas == atlas], emoji, args.out, work)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
