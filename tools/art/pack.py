"""Skyline packing of sprite rectangles into one atlas image."""

MAX_SIDE = 2048
PAD = 2


def pack(sizes):
    """Places rectangles {name: (w, h)}; returns ({name: (x, y)}, (width, height)).
    Tries atlas widths from the widest rectangle up to MAX_SIDE and keeps the smallest area.
    Rectangles keep PAD pixels of empty space around them so that filtering does not bleed."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    widest = max(w for w, _ in sizes.values()) + 2 * PAD
    best = None
    for width in range(widest, MAX_SIDE + 1, 16):
        places = _skyline(order, sizes, width)
        used_w = max(x + sizes[n][0] for n, (x, _) in places.items()) + PAD
        height = max(y + sizes[n][1] for n, (_, y) in places.items()) + PAD
        if height <= MAX_SIDE and (best is None or used_w * height < best[1][0] * best[1][1]):
            best = (places, (used_w, height))
    if best is None:
        raise SystemExit(f"sprites do not fit in one {MAX_SIDE}x{MAX_SIDE} atlas")
    return best


def _skyline(order, sizes, width):
    """Bottom-left skyline packing: each rectangle goes where its top edge ends lowest."""
    sky = [(PAD, PAD, width - PAD)]  # segments (x, y, length), left to right
    places = {}
    for name in order:
        w, h = sizes[name][0] + PAD, sizes[name][1] + PAD
        spot = None
        for i, (x, _, _) in enumerate(sky):
            y = _fit(sky, i, w, width)
            if y is not None and (spot is None or (y + h, x) < (spot[1] + h, spot[0])):
                spot = (x, y)
        if spot is None:
            raise SystemExit(f"sprite '{name}' is wider than the atlas")
        places[name] = spot
        sky = _raise(sky, spot[0], spot[1] + h, w)
    return places


def _fit(sky, i, w, width):
    """The lowest y at which a rectangle of width w can start at segment i, or None."""
    x = sky[i][0]
    if x + w > width:
        return None
    y, end = 0, x + w
    for sx, sy, sl in sky[i:]:
        if sx >= end:
            break
        y = max(y, sy)
    return y


def _raise(sky, x, top, w):
    """The skyline after a rectangle covering [x, x + w) up to height top was placed."""
    out = []
    for sx, sy, sl in sky:
        if sx + sl <= x or sx >= x + w:
            out.append((sx, sy, sl))
            continue
        if sx < x:
            out.append((sx, sy, x - sx))
        if sx + sl > x + w:
            out.append((x + w, sy, sx + sl - x - w))
    out.append((x, top, w))
    out.sort()
    merged = [out[0]]
    for sx, sy, sl in out[1:]:
        px, py, pl = merged[-1]
        if py == sy and px + pl == sx:
            merged[-1] = (px, py, pl + sl)
        else:
            merged.append((sx, sy, sl))
    return merged
