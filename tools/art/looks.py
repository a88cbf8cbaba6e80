"""How a Twemoji icon becomes a game sprite: heroes, enemies, bosses, avatars, icons and chips.

Every look takes (emoji, uid, w, h, source, opts) and returns SVG content for the box 0..w, 0..h.
All figures get the same sticker finish (a white rim and a soft drop shadow) so that they read
on the grass of the battle field and on the light panels of the windows alike."""

import math

from palette import edge, face

HERO_LEVELS = 72
TIER_SIZE = 18


def sticker_filter(uid, rim, colour="#ffffff", name="st"):
    """A filter that adds a rim of the given width and a drop shadow under its content."""
    return (
        f'<filter id="{uid}-{name}" x="-25%" y="-25%" width="150%" height="150%" color-interpolation-filters="sRGB">'
        f'<feMorphology in="SourceAlpha" operator="dilate" radius="{rim}" result="grow"/>'
        f'<feFlood flood-color="{colour}"/><feComposite in2="grow" operator="in" result="rim"/>'
        f'<feGaussianBlur in="grow" stdDeviation="{rim * 0.8:.2f}" result="soft"/>'
        f'<feOffset in="soft" dy="{rim:.2f}" result="drop"/>'
        f'<feFlood flood-color="#000000" flood-opacity="0.28"/><feComposite in2="drop" operator="in" result="shadow"/>'
        f'<feMerge><feMergeNode in="shadow"/><feMergeNode in="rim"/><feMergeNode in="SourceGraphic"/></feMerge>'
        f"</filter>"
    )


def _grey_filter(uid):
    return (
        f'<filter id="{uid}-grey" color-interpolation-filters="sRGB">'
        f'<feColorMatrix type="saturate" values="0"/>'
        f'<feComponentTransfer><feFuncR type="linear" slope="0.7" intercept="0.3"/>'
        f'<feFuncG type="linear" slope="0.7" intercept="0.3"/><feFuncB type="linear" slope="0.7" intercept="0.3"/>'
        f"</feComponentTransfer></filter>"
    )


def _figure(emoji, uid, source, cx, cy, size, rim, extra_filter="", round_cut=False):
    """The emoji centred on (cx, cy) at the given size with the sticker finish; round_cut
    trims a square picture to a disc."""
    inner = emoji.place(source, cx - size / 2, cy - size / 2, size, uid)
    defs = sticker_filter(uid, rim)
    if extra_filter:
        inner = f'<g filter="url(#{uid}-{extra_filter})">{inner}</g>'
    if round_cut:
        defs += f'<clipPath id="{uid}-cut"><circle cx="{cx}" cy="{cy}" r="{size * 0.44:.2f}"/></clipPath>'
        inner = f'<g clip-path="url(#{uid}-cut)">{inner}</g>'
    return f'<defs>{defs}</defs><g filter="url(#{uid}-st)">{inner}</g>'


def _glow(uid, cx, cy, r, colour, opacity, name="glow"):
    return (
        f'<defs><radialGradient id="{uid}-{name}"><stop offset="0" stop-color="{colour}" stop-opacity="{opacity:.2f}"/>'
        f'<stop offset="0.6" stop-color="{colour}" stop-opacity="{opacity * 0.5:.2f}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
        f'<circle cx="{cx}" cy="{cy}" r="{r:.1f}" fill="url(#{uid}-{name})"/>'
    )


def _twinkle(cx, cy, r, colour="#ffffff"):
    k = r * 0.25
    return (
        f'<path d="M{cx} {cy - r} Q{cx + k} {cy - k} {cx + r} {cy} Q{cx + k} {cy + k} {cx} {cy + r} '
        f'Q{cx - k} {cy + k} {cx - r} {cy} Q{cx - k} {cy - k} {cx} {cy - r} Z" fill="{colour}"/>'
    )


def _rays(uid, cx, cy, length, count, opacity):
    out = [
        f'<defs><radialGradient id="{uid}-ray"><stop offset="0" stop-color="#fff3a0" stop-opacity="{opacity:.2f}"/>'
        f'<stop offset="1" stop-color="#ffb300" stop-opacity="0"/></radialGradient></defs><g fill="url(#{uid}-ray)">'
    ]
    half = math.radians(360 / count / 4)
    for i in range(count):
        a = math.radians(i * 360 / count - 90)
        x0, y0 = cx + length * math.cos(a - half), cy + length * math.sin(a - half)
        x1, y1 = cx + length * math.cos(a + half), cy + length * math.sin(a + half)
        out.append(f'<path d="M{cx} {cy} L{x0:.2f} {y0:.2f} L{x1:.2f} {y1:.2f} Z"/>')
    return "".join(out) + "</g>"


TWINKLE_SPOTS = [(0.14, 0.2), (0.86, 0.24), (0.9, 0.74), (0.1, 0.78), (0.5, 0.06)]

# per tier: glow colour, glow opacity, glow radius (fraction of the sprite), ring colour, twinkles
TIERS = [
    ("#fffbe0", 0.45, 0.30, None, 0),  # animals: a faint warm glow
    ("#bfe6ff", 0.70, 0.40, "#5fb8ff", 0),  # people: a blue glow in a ring
    ("#e7c6ff", 0.80, 0.44, "#b57cff", 3),  # fantasy: a purple ring and twinkles
    ("#fff0a0", 0.85, 0.46, "#ffc400", 5),  # cosmic: a golden ring, rays and twinkles
]


def hero(emoji, uid, w, h, source, o):
    """A hero of level N (from the option "level"): the higher the level, the bigger the figure
    and the grander its aura, in four tiers of 18 levels. cut=round trims a square picture."""
    level = int(o["level"])
    tier = min((level - 1) // TIER_SIZE, len(TIERS) - 1)
    step = ((level - 1) % TIER_SIZE) / (TIER_SIZE - 1)
    growth = (level - 1) / (HERO_LEVELS - 1)
    colour, opacity, radius, ring, twinkles = TIERS[tier]
    cx, cy = w / 2, h / 2
    out = []
    if tier == 3:
        out.append(_rays(uid, cx, cy, w * (0.47 + 0.03 * step), 12 + 2 * round(step * 2), 0.55 + 0.4 * step))
    r = w * (radius + 0.04 * step)
    out.append(_glow(uid, cx, cy, r, colour, min(1.0, opacity + 0.15 * step)))
    if ring:
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{r * 0.92:.1f}" fill="none" stroke="{ring}" stroke-width="{w * (0.02 + 0.015 * step):.1f}" opacity="0.9"/>')
    for x, y in TWINKLE_SPOTS[: twinkles - (1 if step < 0.5 and twinkles else 0)]:
        out.append(_twinkle(w * x, h * y, w * (0.045 + 0.02 * step)))
    size = w * (0.62 + 0.24 * growth)
    out.append(_figure(emoji, uid, source, cx, cy + h * 0.02, size, w * 0.022, round_cut=o.get("cut") == "round"))
    return "".join(out)


def enemy(emoji, uid, w, h, source, o):
    """A regular enemy: the figure alone with the sticker finish."""
    size = w * float(o.get("scale", 0.72))
    return _figure(emoji, uid, source, w / 2, h / 2, size, w * 0.022)


def boss(emoji, uid, w, h, source, o):
    """A boss: a bigger figure in front of a fiery spiked halo."""
    r = w / 2
    pts = []
    for i in range(32):
        rad = r * (0.98 if i % 2 == 0 else 0.74)
        a = math.radians(i * 360 / 32)
        pts.append(f"{r + rad * math.cos(a):.2f} {r + rad * math.sin(a):.2f}")
    halo = (
        f'<defs><radialGradient id="{uid}-halo"><stop offset="0.45" stop-color="#ffde59"/>'
        f'<stop offset="0.75" stop-color="#ff6a2b"/><stop offset="1" stop-color="#c91d2e"/></radialGradient></defs>'
        f'<path d="M{" L".join(pts)} Z" fill="url(#{uid}-halo)" opacity="0.92"/>'
    )
    size = w * float(o.get("scale", 0.84))
    return halo + _figure(emoji, uid, source, r, r, size, w * 0.022)


def avatar(emoji, uid, w, h, source, o):
    """A player or robot avatar: a face on a coloured disc with a white ring."""
    r = min(w, h) / 2
    colour = o.get("bg", "yellow")
    return (
        f'<circle cx="{r}" cy="{r}" r="{r - 1}" fill="#ffffff"/>'
        f'<circle cx="{r}" cy="{r}" r="{r - 5}" fill="{face(colour)}"/>'
        f'<circle cx="{r}" cy="{r}" r="{r - 5}" fill="none" stroke="{edge(colour)}" stroke-width="2"/>'
        + emoji.place(source, r - r * 0.72, r - r * 0.7, r * 1.44, uid)
    )


def icon(emoji, uid, w, h, source, o):
    """An item icon: the emoji with the sticker finish, optionally on a disc or greyed."""
    size = min(w, h) * float(o.get("scale", 0.8))
    out = []
    if "disc" in o:
        r = min(w, h) / 2
        out.append(f'<circle cx="{r}" cy="{r}" r="{r - 2}" fill="{face(o["disc"])}" stroke="{edge(o["disc"])}" stroke-width="3"/>')
        size *= 0.85
    grey = ""
    if o.get("grey") == "1":
        out.append(f"<defs>{_grey_filter(uid)}</defs>")
        grey = "grey"
    out.append(_figure(emoji, uid, source, w / 2, h / 2, size, min(w, h) * 0.025, grey))
    return "".join(out)


def chip(emoji, uid, w, h, source, o):
    """A prize chip (a fragment of a bigger prize): a tilted tile with a torn edge and the
    prize's emoji on it."""
    c = o.get("colour", "blue")
    torn = " ".join(f"L{w * 0.86 + (6 if i % 2 else -2):.1f} {h * (0.16 + i * 0.0975):.1f}" for i in range(9))
    shape = f"M{w * 0.2} {h * 0.12} L{w * 0.84} {h * 0.12} {torn} L{w * 0.2} {h * 0.94} Q{w * 0.1} {h * 0.94} {w * 0.1} {h * 0.84} L{w * 0.1} {h * 0.22} Q{w * 0.1} {h * 0.12} {w * 0.2} {h * 0.12} Z"
    tile = (
        f'<defs><linearGradient id="{uid}-g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{face(c)}"/>'
        f'<stop offset="1" stop-color="{edge(c)}"/></linearGradient></defs>'
        f'<g transform="rotate(-8 {w / 2} {h / 2})"><path d="{shape}" fill="url(#{uid}-g)" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/></g>'
    )
    return tile + _figure(emoji, uid, source, w * 0.48, h * 0.53, min(w, h) * 0.56, min(w, h) * 0.02)


def badge(emoji, uid, w, h, source):
    """A small emoji in the lower right corner, used to mark variants of an icon or what a
    figure carries (smaller on the big figures)."""
    size = min(w, h) * (0.36 if min(w, h) >= 128 else 0.46)
    return _figure(emoji, uid, source, w - size * 0.55, h - size * 0.55, size, min(w, h) * 0.02)


def crown(emoji, uid, w, h, source):
    """A small emoji sitting on top of the figure (a crown for the grandest ones)."""
    size = min(w, h) * 0.4
    return _figure(emoji, uid, source, w / 2, size * 0.5, size, min(w, h) * 0.02)


def lead(emoji, uid, w, h, source):
    """An emoji at the left end of a button, leaving the rest for its label."""
    size = h * 0.62
    return _figure(emoji, uid, source, h * 0.55, h * 0.46, size, h * 0.02)


def centre(emoji, uid, w, h, source):
    """An emoji in the middle of a shape."""
    size = min(w, h) * 0.58
    return _figure(emoji, uid, source, w / 2, h * 0.47, size, min(w, h) * 0.02)


LOOKS = {fn.__name__: fn for fn in (hero, enemy, boss, avatar, icon, chip)}
OVERLAYS = {"badge": badge, "top": crown, "lead": lead, "icon": centre}
