"""The colours of the art set: bright, friendly, one place to re-tune them."""

# name -> (light face, dark edge)
COLOURS = {
    "green": ("#5fd068", "#2f9a48"),
    "orange": ("#ffac33", "#e07b00"),
    "red": ("#ff6b6b", "#cc2f3a"),
    "blue": ("#4fb3ff", "#1f78d1"),
    "yellow": ("#ffd93d", "#e0a800"),
    "purple": ("#a57cff", "#6d44d6"),
    "pink": ("#ff8fc7", "#d6518f"),
    "cyan": ("#4fe0e8", "#1a9fb0"),
    "grey": ("#c4c8d0", "#8d929c"),
    "gold": ("#ffe17a", "#d99a00"),
    "white": ("#ffffff", "#d8dde6"),
    "cream": ("#fff8e8", "#f0b45a"),
    "brown": ("#c98b4f", "#8a5a2b"),
}


def face(name):
    """The light face colour of a palette name, or the text itself when it is a #rgb value."""
    return name if name.startswith("#") else COLOURS[name][0]


def edge(name):
    """The dark edge colour of a palette name; for a #rrggbb value, that colour darkened."""
    if not name.startswith("#"):
        return COLOURS[name][1]
    r, g, b = (int(name[i : i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * 0.75), int(g * 0.75), int(b * 0.75))
