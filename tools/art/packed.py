#!/usr/bin/env python3
"""Writes each atlas's pixels in the form the engine decodes at memory speed: <atlas>.rgba.lz4
next to <atlas>.png, made from the PNG (which stays the source).

Layout: the 4 bytes "RGBA", the width and the height (unsigned 32-bit little-endian), then one
LZ4 block (high compression, level 12) of width x height x 4 bytes of straight-alpha RGBA, rows
from the top. The engine falls back to the PNG when the packed file is missing or does not read.
Needs Debian's python3-pil and python3-lz4. Usage: packed.py [PNG ...] (default: every atlas in
assets/sprites)"""

import glob
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MAGIC = b"RGBA"
SUFFIX = ".rgba.lz4"


def packed_path(png):
    """The packed file that goes with an atlas PNG."""
    return png[: -len(".png")] + SUFFIX


def write_packed(png):
    """Writes the packed pixels of one atlas PNG; returns the packed file's path."""
    # Imported here: check.py reads this module's names on a Python without them.
    import lz4.block
    from PIL import Image

    with Image.open(png) as image:
        rgba = image.convert("RGBA")
        width, height = rgba.size
        pixels = rgba.tobytes()
    block = lz4.block.compress(pixels, mode="high_compression", compression=12, store_size=False)
    path = packed_path(png)
    with open(path, "wb") as f:
        f.write(MAGIC + struct.pack("<II", width, height) + block)
    return path


def main():
    pngs = sys.argv[1:] or sorted(glob.glob(os.path.join(ROOT, "assets", "sprites", "*.png")))
    for png in pngs:
        path = write_packed(png)
        print(f"{os.path.basename(path)}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
