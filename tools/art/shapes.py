"""The game's own UI shapes (panels, buttons, bars, tiles, effects) drawn as SVG.

Every shape function takes (uid, w, h, opts) and returns SVG content for the box 0..w, 0..h;
uid prefixes the ids of gradients and filters so that shapes can share one document."""

import math
import random

from palette import edge, face


def _rect(x, y, w, h, r, fill, extra=""):
    return f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{r:.2f}" fill="{fill}" {extra}/>'


def _vgrad(uid, name, top, bottom):
    return (
        f'<linearGradient id="{uid}-{name}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
    )


def _blur(uid, name, sd):
    return f'<filter id="{uid}-{name}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{sd}"/></filter>'


def panel(uid, w, h, o):
    """A window panel: light face, coloured rim, soft top highlight."""
    r = min(28, min(w, h) * 0.12)
    rim = face(o.get("border", "orange"))
    fill = face(o.get("fill", "cream"))
    return (
        _rect(0, 0, w, h, r, edge(o.get("border", "orange")))
        + _rect(3, 3, w - 6, h - 8, r - 3, rim)
        + _rect(9, 9, w - 18, h - 20, max(2, r - 8), fill)
        + _rect(14, 12, w - 28, min(18, h * 0.1), 8, "#ffffff", 'opacity="0.55"')
    )


def header(uid, w, h, o):
    """A title ribbon with folded ends."""
    c = o.get("colour", "red")
    fold = h * 0.35
    return (
        f'<defs>{_vgrad(uid, "g", face(c), edge(c))}</defs>'
        f'<path d="M0 {h * 0.25} L{fold * 1.6} {h * 0.25} L{fold * 1.6} {h} L{fold * 0.9} {h * 0.8} L0 {h} L{fold * 0.6} {h * 0.62} Z" fill="{edge(c)}"/>'
        f'<path d="M{w} {h * 0.25} L{w - fold * 1.6} {h * 0.25} L{w - fold * 1.6} {h} L{w - fold * 0.9} {h * 0.8} L{w} {h} L{w - fold * 0.6} {h * 0.62} Z" fill="{edge(c)}"/>'
        + _rect(fold, 0, w - 2 * fold, h * 0.8, h * 0.18, f"url(#{uid}-g)")
        + _rect(fold + 10, 6, w - 2 * fold - 20, h * 0.18, h * 0.09, "#ffffff", 'opacity="0.35"')
    )


def tip(uid, w, h, o):
    """The floating tip's background: dark and translucent."""
    return _rect(0, 0, w, h, h / 2, "#1e1b2e", 'opacity="0.78"')


def bubble(uid, w, h, o):
    """A speech bubble with its tail at the lower left (the tutorial dialog)."""
    body = h * 0.8
    tail = f"M{w * 0.14} {body - 4} L{w * 0.1} {h - 2} L{w * 0.3} {body - 4} Z"
    return (
        f'<path d="{tail}" fill="#f0b45a"/>'
        + _rect(0, 0, w, body, 24, "#f0b45a")
        + _rect(4, 4, w - 8, body - 8, 20, "#ffffff")
        + f'<path d="M{w * 0.145} {body - 8} L{w * 0.115} {h - 10} L{w * 0.28} {body - 8} Z" fill="#ffffff"/>'
    )


def flat(uid, w, h, o):
    """A plain square of one colour (white by default), tinted by the image colour in use."""
    return f'<rect width="{w}" height="{h}" fill="{face(o.get("colour", "white"))}"/>'


def rounded(uid, w, h, o):
    """A plain rounded rectangle of one colour, for tinted backgrounds."""
    return _rect(0, 0, w, h, float(o.get("radius", min(w, h) / 5)), face(o.get("colour", "white")))


def button(uid, w, h, o):
    """A raised, glossy button face in a palette colour."""
    c = o.get("colour", "green")
    r = min(h * 0.42, w / 2)
    lift = max(3, h * 0.08)
    return (
        f'<defs>{_vgrad(uid, "g", face(c), edge(c))}</defs>'
        + _rect(0, lift, w, h - lift, r, edge(c))
        + _rect(0, 0, w, h - lift, r, f"url(#{uid}-g)")
        + _rect(w * 0.08, h * 0.08, w * 0.84, (h - lift) * 0.38, r * 0.6, "#ffffff", 'opacity="0.35"')
    )


def round_button(uid, w, h, o):
    """A raised round button face."""
    c = o.get("colour", "orange")
    cx, r = w / 2, min(w, h) / 2
    return (
        f'<defs>{_vgrad(uid, "g", face(c), edge(c))}</defs>'
        f'<circle cx="{cx}" cy="{r + 3}" r="{r - 3}" fill="{edge(c)}"/>'
        f'<circle cx="{cx}" cy="{r}" r="{r - 3}" fill="url(#{uid}-g)" stroke="#ffffff" stroke-width="4"/>'
        f'<ellipse cx="{cx}" cy="{r * 0.6}" rx="{r * 0.55}" ry="{r * 0.28}" fill="#ffffff" opacity="0.35"/>'
    )


def bar_back(uid, w, h, o):
    """The track of a progress bar."""
    return _rect(0, 0, w, h, h / 2, "#5b3a1e", 'opacity="0.85"') + _rect(3, 3, w - 6, h - 6, (h - 6) / 2, "#3a2413")


def bar_fill(uid, w, h, o):
    """The fill of a progress bar in a palette colour."""
    c = o.get("colour", "green")
    return (
        f'<defs>{_vgrad(uid, "g", face(c), edge(c))}</defs>'
        + _rect(0, 0, w, h, h / 2, f"url(#{uid}-g)")
        + _rect(h * 0.3, h * 0.14, w - h * 0.6, h * 0.3, h * 0.15, "#ffffff", 'opacity="0.45"')
    )


def handle(uid, w, h, o):
    """The knob of a slider."""
    r = min(w, h) / 2
    return f'<circle cx="{r}" cy="{r}" r="{r - 2}" fill="#ffffff" stroke="{edge("orange")}" stroke-width="4"/>'


def toggle(uid, w, h, o):
    """A switch, on (green, knob right) or off (grey, knob left)."""
    on = o.get("state") == "on"
    c = "green" if on else "grey"
    r = h / 2
    cx = w - r if on else r
    return (
        _rect(0, 0, w, h, r, edge(c))
        + _rect(3, 3, w - 6, h - 6, r - 3, face(c))
        + f'<circle cx="{cx}" cy="{r}" r="{r - 6}" fill="#ffffff"/>'
    )


def tab(uid, w, h, o):
    """A tab header, selected (bright) or not (muted)."""
    on = o.get("state") == "on"
    c = "orange" if on else "#e8d8bf"
    return (
        f'<defs>{_vgrad(uid, "g", face(c), edge(c) if on else "#d6bf9c")}</defs>'
        f'<path d="M0 {h} L0 {h * 0.35} Q0 0 {h * 0.35} 0 L{w - h * 0.35} 0 Q{w} 0 {w} {h * 0.35} L{w} {h} Z" fill="url(#{uid}-g)"/>'
    )


def input_field(uid, w, h, o):
    """The background of a text input."""
    return _rect(1, 1, w - 2, h - 2, 14, "#ffffff", 'stroke="#d9c3a0" stroke-width="3"')


def cell(uid, w, h, o):
    """One merge-grid cell: a sunken tile."""
    r = w * 0.18
    return (
        f'<defs>{_vgrad(uid, "g", "#f6e3c0", "#e7c896")}</defs>'
        + _rect(2, 2, w - 4, h - 4, r, "#c9a06a")
        + _rect(6, 8, w - 12, h - 14, r - 4, f"url(#{uid}-g)")
        + _rect(14, h * 0.62, w - 28, h * 0.2, 10, "#ffffff", 'opacity="0.25"')
    )


def outline(uid, w, h, o):
    """The glowing outline that marks a merge candidate."""
    r = w * 0.2
    return (
        f"<defs>{_blur(uid, 'b', 3)}</defs>"
        + _rect(6, 6, w - 12, h - 12, r, "none", f'stroke="#fff36b" stroke-width="8" filter="url(#{uid}-b)"')
        + _rect(6, 6, w - 12, h - 12, r, "none", 'stroke="#ffe600" stroke-width="4"')
    )


def shadow(uid, w, h, o):
    """A soft ground shadow under a figure."""
    return (
        f"<defs>{_blur(uid, 'b', h * 0.12)}</defs>"
        f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w * 0.4}" ry="{h * 0.32}" fill="#000000" opacity="0.35" filter="url(#{uid}-b)"/>'
    )


def level_badge(uid, w, h, o):
    """The round badge behind a hero's level number."""
    r = min(w, h) / 2
    return (
        f'<defs>{_vgrad(uid, "g", face("orange"), edge("red"))}</defs>'
        f'<circle cx="{r}" cy="{r}" r="{r - 1}" fill="#ffffff"/>'
        f'<circle cx="{r}" cy="{r}" r="{r - 4}" fill="url(#{uid}-g)"/>'
    )


def _scatter(seed, count, w, h):
    rnd = random.Random(seed)
    return [(rnd.uniform(0, w), rnd.uniform(0, h), rnd.random()) for _ in range(count)]


def _tiled(x, y, w, h, draw):
    """Draws at (x, y) and at the wrapped copies, so that the tile repeats without seams."""
    xs = (x - w, x, x + w) if w else (x,)
    ys = (y - h, y, y + h) if h else (y,)
    return "".join(draw(px, py) for px in xs for py in ys)


def grass(uid, w, h, o):
    """A seamless grass tile with blades and a few flowers."""
    out = [f'<rect width="{w}" height="{h}" fill="#7ed957"/>']
    for x, y, k in _scatter(7, 26, w, h):
        def blade(px, py, k=k):
            return f'<path d="M{px:.1f} {py:.1f} l{-3 + k * 2:.1f} -9 l3 7 l3 -8 l1 10 Z" fill="#5cbf3f"/>'
        out.append(_tiled(x, y, w, h, blade))
    for x, y, k in _scatter(11, 4, w, h):
        colour = "#ffffff" if k < 0.5 else "#ffe45c"
        out.append(_tiled(x, y, w, h, lambda px, py, c=colour: f'<circle cx="{px:.1f}" cy="{py:.1f}" r="3" fill="{c}"/>'))
    return "".join(out)


def road(uid, w, h, o):
    """A seamless stretch of dirt road running top to bottom, with grass edges."""
    edge_w = w * 0.12
    out = [
        f'<rect width="{w}" height="{h}" fill="#e8c07a"/>',
        f'<rect width="{edge_w}" height="{h}" fill="#7ed957"/><rect x="{w - edge_w}" width="{edge_w}" height="{h}" fill="#7ed957"/>',
        f'<rect x="{edge_w}" width="5" height="{h}" fill="#c99a52"/><rect x="{w - edge_w - 5}" width="5" height="{h}" fill="#c99a52"/>',
    ]
    for x, y, k in _scatter(5, 9, w - 4 * edge_w, h):
        out.append(_tiled(x + 2 * edge_w, y, 0, h, lambda px, py, k=k: f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{3 + 3 * k:.1f}" ry="{2 + 2 * k:.1f}" fill="#d1a660"/>'))
    return "".join(out)


def road_corner(uid, w, h, o):
    """A quarter turn of the road joining the top edge to the right edge."""
    edge_w = w * 0.12
    mid = w / 2
    inner = mid - (w / 2 - edge_w)
    outer = mid + (w / 2 - edge_w)
    return (
        f'<rect width="{w}" height="{h}" fill="#7ed957"/>'
        f'<circle cx="{w}" cy="0" r="{outer}" fill="#c99a52"/>'
        f'<circle cx="{w}" cy="0" r="{outer - 5}" fill="#e8c07a"/>'
        f'<circle cx="{w}" cy="0" r="{inner + 5}" fill="#c99a52"/>'
        f'<circle cx="{w}" cy="0" r="{inner}" fill="#7ed957"/>'
    )


def sky(uid, w, h, o):
    """A vertical background gradient between two palette colours."""
    top, bottom = o.get("from", "#8fd8ff"), o.get("to", "#e6f7ff")
    return f'<defs>{_vgrad(uid, "g", top, bottom)}</defs><rect width="{w}" height="{h}" fill="url(#{uid}-g)"/>'


def wheel(uid, w, h, o):
    """A prize wheel of n slices (slot i centred at i * 360/n degrees from the top, clockwise)."""
    n = int(o.get("slices", 8))
    r = min(w, h) / 2
    colours = ["#ffd93d", "#ff6b6b", "#4fb3ff", "#5fd068", "#ffac33", "#a57cff", "#ff8fc7", "#4fe0e8"]
    out = [f'<circle cx="{r}" cy="{r}" r="{r}" fill="{edge("red")}"/>', f'<circle cx="{r}" cy="{r}" r="{r * 0.94}" fill="#ffffff"/>']
    inner = r * 0.9
    for i in range(n):
        a0 = math.radians(i * 360 / n - 180 / n - 90)
        a1 = math.radians(i * 360 / n + 180 / n - 90)
        x0, y0 = r + inner * math.cos(a0), r + inner * math.sin(a0)
        x1, y1 = r + inner * math.cos(a1), r + inner * math.sin(a1)
        out.append(f'<path d="M{r} {r} L{x0:.2f} {y0:.2f} A{inner} {inner} 0 0 1 {x1:.2f} {y1:.2f} Z" fill="{colours[i % len(colours)]}"/>')
    for i in range(n * 2):
        a = math.radians(i * 180 / n - 90)
        out.append(f'<circle cx="{r + r * 0.97 * math.cos(a):.2f}" cy="{r + r * 0.97 * math.sin(a):.2f}" r="{r * 0.025:.2f}" fill="#fff6c8"/>')
    out.append(f'<circle cx="{r}" cy="{r}" r="{r * 0.12}" fill="{face("gold")}" stroke="#ffffff" stroke-width="{max(1, r * 0.03):.1f}"/>')
    return "".join(out)


def pointer(uid, w, h, o):
    """The wheel's pointer: a drop shape pointing down."""
    cx = w / 2
    return (
        f'<path d="M{cx} {h - 2} L{w * 0.12} {w * 0.5} A{w * 0.42} {w * 0.42} 0 1 1 {w * 0.88} {w * 0.5} Z" fill="{edge("red")}" stroke="#ffffff" stroke-width="5"/>'
        f'<circle cx="{cx}" cy="{w * 0.45}" r="{w * 0.16}" fill="#ffffff"/>'
    )


def orb(uid, w, h, o):
    """A glowing projectile."""
    c = o.get("colour", "yellow")
    r = min(w, h) / 2
    return (
        f'<defs><radialGradient id="{uid}-g"><stop offset="0" stop-color="#ffffff"/>'
        f'<stop offset="0.35" stop-color="{face(c)}"/><stop offset="0.7" stop-color="{edge(c)}" stop-opacity="0.8"/>'
        f'<stop offset="1" stop-color="{edge(c)}" stop-opacity="0"/></radialGradient></defs>'
        f'<circle cx="{r}" cy="{r}" r="{r}" fill="url(#{uid}-g)"/>'
    )


def trail(uid, w, h, o):
    """The fading streak behind a projectile (head at the right)."""
    return (
        f'<defs><linearGradient id="{uid}-g"><stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
        f'<stop offset="1" stop-color="#fff6b0" stop-opacity="0.9"/></linearGradient></defs>'
        f'<path d="M0 {h / 2} L{w - h / 2} 0 A{h / 2} {h / 2} 0 0 1 {w - h / 2} {h} Z" fill="url(#{uid}-g)"/>'
    )


def burst(uid, w, h, o):
    """Radiating rays with a bright core (merge and reward effect)."""
    r = min(w, h) / 2
    n = int(o.get("rays", 12))
    out = [f'<defs><radialGradient id="{uid}-g"><stop offset="0" stop-color="#ffffff"/><stop offset="0.4" stop-color="#fff36b" stop-opacity="0.9"/><stop offset="1" stop-color="#ffac33" stop-opacity="0"/></radialGradient></defs>']
    for i in range(n):
        a = math.radians(i * 360 / n)
        da = math.radians(360 / n / 4)
        pts = [(r, r), (r + r * math.cos(a - da), r + r * math.sin(a - da)), (r + r * math.cos(a + da), r + r * math.sin(a + da))]
        out.append('<path d="M' + " L".join(f"{x:.2f} {y:.2f}" for x, y in pts) + f' Z" fill="url(#{uid}-g)"/>')
    out.append(f'<circle cx="{r}" cy="{r}" r="{r * 0.35}" fill="url(#{uid}-g)"/>')
    return "".join(out)


def _star_path(cx, cy, outer, inner, points, turn=-90.0):
    pts = []
    for i in range(points * 2):
        rad = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + rad * math.cos(a):.2f} {cy + rad * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def sparkle(uid, w, h, o):
    """A four-pointed twinkle."""
    r = min(w, h) / 2
    return f'<path d="{_star_path(r, r, r, r * 0.28, 4)}" fill="{face(o.get("colour", "#fff6b0"))}" stroke="#ffffff" stroke-width="1.5"/>'


def cloud(uid, w, h, o):
    """A soft white cloud drifting over the field."""
    puffs = [(0.25, 0.62, 0.22), (0.45, 0.45, 0.3), (0.68, 0.52, 0.25), (0.82, 0.68, 0.16), (0.5, 0.7, 0.24)]
    body = "".join(f'<circle cx="{w * x:.1f}" cy="{h * y:.1f}" r="{h * r * 1.4:.1f}"/>' for x, y, r in puffs)
    return f'<g fill="#dceefa" transform="translate(0 4)">{body}</g><g fill="#ffffff">{body}</g>'


def dot(uid, w, h, o):
    """The red point on an entry button."""
    r = min(w, h) / 2
    return f'<circle cx="{r}" cy="{r}" r="{r - 1}" fill="#ffffff"/><circle cx="{r}" cy="{r}" r="{r - 4}" fill="#ff3b3b"/>'


def close(uid, w, h, o):
    """The close button: a red disc with a white cross."""
    r = min(w, h) / 2
    k = r * 0.36
    return (
        f'<circle cx="{r}" cy="{r + 2}" r="{r - 2}" fill="{edge("red")}"/>'
        f'<circle cx="{r}" cy="{r}" r="{r - 2}" fill="{face("red")}" stroke="#ffffff" stroke-width="4"/>'
        f'<path d="M{r - k} {r - k} L{r + k} {r + k} M{r + k} {r - k} L{r - k} {r + k}" stroke="#ffffff" stroke-width="{r * 0.22:.1f}" stroke-linecap="round"/>'
    )


def arrow(uid, w, h, o):
    """A chunky arrow pointing in the direction given (left, right, up, down)."""
    turn = {"right": 0, "down": 90, "left": 180, "up": 270}[o.get("dir", "right")]
    c = o.get("colour", "orange")
    path = "M8 22 L30 22 L30 8 L56 32 L30 56 L30 42 L8 42 Z"
    scale = min(w, h) / 64
    return (
        f'<g transform="scale({scale:.3f}) rotate({turn} 32 32)">'
        f'<path d="{path}" fill="{face(c)}" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/></g>'
    )


def sell(uid, w, h, o):
    """The drop area that sells a dragged hero: a red, dashed-edged panel."""
    return _rect(3, 3, w - 6, h - 6, 22, "#ff6b6b", 'opacity="0.85" stroke="#ffffff" stroke-width="4" stroke-dasharray="14 8"')


def divider(uid, w, h, o):
    """A thin separating line."""
    return _rect(0, 0, w, h, h / 2, "#e3c79a")


def star_slot(uid, w, h, o):
    """An unearned star: a grey five-pointed star."""
    r = min(w, h) / 2
    return f'<path d="{_star_path(r, r * 1.05, r * 0.95, r * 0.42, 5)}" fill="#c4c8d0" stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/>'


SHAPES = {
    fn.__name__: fn
    for fn in (
        panel, header, tip, bubble, flat, rounded, button, round_button, bar_back, bar_fill, handle,
        toggle, tab, input_field, cell, outline, shadow, level_badge, grass, road, road_corner, sky,
        wheel, pointer, orb, trail, burst, sparkle, cloud, dot, close, arrow, sell, divider, star_slot,
    )
}
