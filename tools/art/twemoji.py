"""Twemoji icons from the npm package @iconify-json/twemoji, as SVG fragments."""

import json
import os
import re

PACKAGE = os.path.join(os.path.dirname(__file__), "node_modules", "@iconify-json", "twemoji", "icons.json")

_ID = re.compile(r'id="([^"]+)"')


class Twemoji:
    """The icon set: looks icons up by name (aliases included) and places them in a box."""

    def __init__(self, path=PACKAGE):
        if not os.path.exists(path):
            raise SystemExit(f"missing {path}: run 'npm ci' in tools/art first")
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        self._icons = data["icons"]
        self._aliases = data.get("aliases", {})
        self._width = data.get("width", 16)
        self._height = data.get("height", 16)

    def has(self, name):
        """True when the set holds the icon or an alias of that name."""
        return name in self._icons or name in self._aliases

    def _resolve(self, name):
        seen = set()
        while name not in self._icons:
            if name in seen or name not in self._aliases:
                raise KeyError(f"no twemoji icon named '{name}'")
            seen.add(name)
            name = self._aliases[name]["parent"]
        return self._icons[name]

    def place(self, name, x, y, size, uid):
        """The icon scaled into the square (x, y, size); ids are prefixed with uid so that
        several icons can share one document."""
        icon = self._resolve(name)
        w = icon.get("width", self._width)
        h = icon.get("height", self._height)
        body = icon["body"]
        for old in set(_ID.findall(body)):
            new = f"{uid}-{old}"
            body = body.replace(f'id="{old}"', f'id="{new}"')
            body = body.replace(f"url(#{old})", f"url(#{new})")
            body = body.replace(f'href="#{old}"', f'href="#{new}"')
        return (
            f'<svg x="{x:.2f}" y="{y:.2f}" width="{size:.2f}" height="{size:.2f}" '
            f'viewBox="{icon.get("left", 0)} {icon.get("top", 0)} {w} {h}">{body}</svg>'
        )
