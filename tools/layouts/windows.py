#!/usr/bin/env python3
"""The game's windows, built from one set of shared pieces, written to assets/layouts/<name>.json.

Every window is the same frame: a dimmed full-screen backdrop that takes the pointer, and a panel
with a title ribbon and a close button that opens with a short scale-in (UIScaleIn). Its content
is a column of pieces on a fixed grid of rows, so windows line up with each other:

    ROW_ICON    the prize's icon            icon(...)
    ROW_COUNT   the big number              count(...)
    ROW_LINE    one line of description     line(...)
    ROW_BUTTON  the main button             button(...), video_button(...), button_pair(...)
    ROW_LINK    a small text button         link(...)

A new window is data: add a Window(...) to WINDOWS with its component type, title, pieces and
the component's scene references (`refs`: field -> object path below the panel, e.g.
{"SureBtn": "SureBtn", "AdGetCount": "AdGetBtn/Label"}). Fields named like a piece are bound
to it without listing them. Then run tools/layouts/main_layout.py, which writes the windows and
includes each of them under the window manager of the main scene.

Windows sit above the feed ad: the desktop host draws it in the bottom band up to FEED_AD_TOP,
and every panel's lower edge stays above PANEL_BOTTOM, so no button or frame is ever covered.
"""
import json
import pathlib
import sys
from dataclasses import dataclass, field

from activity_windows import activity_windows
from winphone_window import winphone_window
from cashout_windows import cashout_windows
from sign_window import sign_window
from study_windows import study_windows
from roulette_windows import roulette_windows
from task_windows import task_windows

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "layouts"

# The feed ad's band at the bottom of the 720x1280 canvas, and the lowest edge of a panel.
FEED_AD_TOP = 440
PANEL_BOTTOM = 470
CANVAS_CENTRE_Y = 640

# One look for every window.
STYLE = {
    "backdrop": "#000000A0",
    "panel": "panel_window",
    "ribbon": "panel_header",
    "close": "btn_close",
    "title": {"size": 40, "color": "#FFFFFFFF"},
    "count": {"size": 60, "color": "#E8532FFF"},
    "line": {"size": 32, "color": "#5A3A1AFF"},
    "button": {"size": 34, "color": "#FFFFFFFF"},
    "video": {"size": 32, "color": "#FFFFFFFF"},
    "link": {"size": 28, "color": "#8A6A4AFF"},
}
BUTTON_SIZE = (280, 96)
PANEL_WIDTH = 600
# Rows of content, as offsets from the panel's centre for a panel of TALL height.
TALL = 620
SHORT = 440
ROW_ICON, ROW_COUNT, ROW_LINE, ROW_BUTTON, ROW_LINK = 130, 10, -60, -170, -255


def _rect(x, y, w, h):
    return {"position": [x, y], "size": [w, h]}


def _fill():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def _text(value, style, **extra):
    fields = {"text": value, "fontSize": style["size"], "color": style["color"]}
    fields.update(extra)
    return fields


def icon(name, sprite, y=ROW_ICON, scale=1.6):
    """The prize's icon at its natural 96-unit size, drawn larger by `scale`."""
    return {"name": name, "rect": {"position": [0, y], "size": [96, 96], "scale": [scale, scale]},
            "image": {"sprite": sprite, "raycastTarget": False, "preserveAspect": True}}


def count(name, value="", y=ROW_COUNT):
    """The big number of a prize."""
    return {"name": name, "rect": _rect(0, y, 480, 80),
            "text": _text(value, STYLE["count"], wrap=False)}


def line(name, value="", y=ROW_LINE, height=50):
    """One line (or, with a larger height, a wrapped paragraph) of description."""
    return {"name": name, "rect": _rect(0, y, 500, height), "text": _text(value, STYLE["line"])}


def localized(piece, key):
    """A text piece whose label shows the text of `key` in the mode played."""
    return piece | {"components": [{"type": "UILocalize", "fields": {"LanguageKey": key}}]}


def audit_picture(piece, sprite):
    """An image piece that shows `sprite` at its own size in audit mode (a coin for cash)."""
    audit = {"type": "AuditImage", "fields": {"type": -1, "sprite": sprite}}
    return piece | {"components": [audit]}


def _label(value, x=0, width=None, style="button"):
    width = width or BUTTON_SIZE[0] - 20
    return {"name": "Label", "rect": _rect(x, 2, width, BUTTON_SIZE[1] - 20),
            "text": _text(value, STYLE[style], wrap=False)}


def button(name, label, y=ROW_BUTTON, x=0, color="green"):
    """A coloured button with a label ("Label" below it)."""
    return {"name": name, "rect": _rect(x, y, *BUTTON_SIZE),
            "image": {"sprite": "btn_" + color}, "button": {}, "children": [_label(label)]}


def video_button(name, label, y=ROW_BUTTON, x=0, color="green"):
    """A button that plays a video first: the film icon at its left, the label beside it."""
    return {"name": name, "rect": _rect(x, y, *BUTTON_SIZE),
            "image": {"sprite": "btn_video_" + color}, "button": {},
            "children": [_label(label, x=34, width=BUTTON_SIZE[0] - 96, style="video")]}


def button_pair(left, right, y=ROW_BUTTON):
    """Two buttons side by side; each is (function, name, label, colour)."""
    step = BUTTON_SIZE[0] / 2 + 6
    return [make(name, label, y=y, x=x, color=color)
            for (make, name, label, color), x in ((left, -step), (right, step))]


def link(name, label, y=ROW_LINK):
    """A quiet text button under the main one."""
    return {"name": name, "rect": _rect(0, y, 240, 56),
            "image": {"sprite": "", "color": "#00000000"}, "button": {},
            "children": [{"name": "Label", "rect": _fill(),
                          "text": _text(label, STYLE["link"], wrap=False)}]}


def _title(value, height, key=""):
    """The title ribbon; with a text key, the label shows that key's text of the mode played."""
    label = {"name": "Label", "rect": _rect(0, 6, 400, 60),
             "text": _text(value, STYLE["title"], wrap=False)}
    if key:
        label = localized(label, key)
    return {"name": "Title", "rect": _rect(0, height / 2 - 8, 440, 90),
            "image": {"sprite": STYLE["ribbon"], "raycastTarget": False},
            "children": [label]}


def _close(name, height):
    return {"name": name, "rect": _rect(PANEL_WIDTH / 2 - 44, height / 2 - 44, 72, 72),
            "image": {"sprite": STYLE["close"]}, "button": {}}


@dataclass
class Window:
    """One window: its name, component type, title, height, pieces and references."""
    name: str
    component: str
    title: str
    pieces: list
    refs: dict = field(default_factory=dict)
    close: str = "CloseBtn"
    height: int = TALL
    values: dict = field(default_factory=dict)  # the component's plain field values
    top: list = field(default_factory=list)  # pieces above the close button (input blockers)
    bottom: int = PANEL_BOTTOM  # lower edge; a window without the feed ad may reach lower
    title_key: str = ""  # text key of a title that differs between the modes

    def layout(self):
        """The window's layout file."""
        height = self.height
        centre = self.bottom + height / 2 - CANVAS_CENTRE_Y
        children = ([_title(self.title, height, self.title_key)] + self._flat(self.pieces) +
                    [_close(self.close, height)] + self._flat(self.top))
        names = {piece["name"] for piece in children}
        refs = {name: name for name in names if name not in ("Title",)}
        refs.update(self.refs)
        panel = f"{self.name}/Panel/"
        component = {"type": self.component}
        if self.values:
            component["fields"] = dict(sorted(self.values.items()))
        component["refs"] = {key: panel + path for key, path in sorted(refs.items())
                             if key in self.fields()}
        return {"objects": [{
            "name": self.name,
            "active": False,
            "rect": _fill(),
            "image": {"sprite": "", "color": STYLE["backdrop"]},
            "components": [component],
            "children": [{"name": "Panel", "rect": _rect(0, centre, PANEL_WIDTH, height),
                          "image": {"sprite": STYLE["panel"]},
                          "components": [{"type": "UIScaleIn"}],
                          "children": children}],
        }]}

    def fields(self):
        """The component's bound fields: every named piece that is a field, and the refs."""
        return set(FIELDS[self.component]) | set(self.refs)

    @staticmethod
    def _flat(given):
        pieces = []
        for piece in given:
            pieces.extend(piece if isinstance(piece, list) else [piece])
        return pieces


# The scene references each window component takes.
FIELDS = {
    "TipsPage": ["SureBtn", "CloseBtn", "DesLabel"],
    "QuitPage": ["SureBtn", "CancelBtn", "CloseBtn"],
    "RewardView": ["CloseBtn", "SureButton", "Des", "Num", "ItemIcon"],
    "GetMoneyView": ["MoneyCount", "AdGetCount", "AdDoubleGetCount", "MoneyIcon", "CloseBtn",
                     "GetBtn", "AdGetBtn", "AdDoubleGetBtn", "SmallGetBtn"],
    "GetBoxView": ["Count", "FreeGetBtn", "AdGetBtn", "CloseBtn"],
    "GetFreeEnergyView": ["Des", "Count", "SureBtn", "FreeSureBtn", "CloseBtn"],
    "AdRewardView": ["Des", "Num", "ItemIcon", "AdSureButton", "CloseBtn"],
    "BossGetMoneyView": ["CloseButton", "GetMoneyButton", "Count"],
}


def _money(name, title, title_key=""):
    return Window(name, "GetMoneyView", title, [
        icon("MoneyIcon", "icon_redpocket"),
        count("MoneyCount"),
        line("Caption", "恭喜获得金币"),
        button("GetBtn", "领取"),
        video_button("AdGetBtn", "领取"),
        video_button("AdDoubleGetBtn", "双倍领取", color="orange"),
        link("SmallGetBtn", "直接领取"),
    ], refs={"AdGetCount": "AdGetBtn/Label", "AdDoubleGetCount": "AdDoubleGetBtn/Label"},
        title_key=title_key)


def _energy(name):
    return Window(name, "GetFreeEnergyView", "体力", [
        icon("Icon", "ui_icon_mf_1"),
        count("Count"),
        line("Des"),
        video_button("SureBtn", "看视频领取"),
        button("FreeSureBtn", "免费领取"),
    ])


WINDOWS = [
    Window("ui_tipsView", "TipsPage", "提示", [
        line("DesLabel", y=40, height=180),
        button("SureBtn", "确定", y=-120),
    ], height=SHORT),
    Window("ui_quit", "QuitPage", "提示", [
        line("DesLabel", "确定要退出游戏吗？", y=40, height=120),
        button_pair((button, "CancelBtn", "继续游戏", "green"),
                    (button, "SureBtn", "退出", "red"), y=-120),
    ], height=SHORT),
    Window("ui_reward", "RewardView", "恭喜获得", [
        icon("ItemIcon", "ui_icon_hb_2"),
        count("Num"),
        line("Des"),
        button("SureButton", "确定", color="orange"),
    ]),
    # Offered in both modes (a merge's red pocket too): audit mode titles it as coins.
    _money("ui_getmoney", "红包", "getmoney_title"),
    _money("ui_getAuditMoney", "金币"),
    _energy("ui_getEnergy"),
    _energy("ui_getFreeEnergy"),
    Window("ui_getBox", "GetBoxView", "礼盒", [
        icon("Icon", "ui_icon_lb_3"),
        count("Count"),
        line("Caption", "礼盒会在空格子里开出英雄"),
        button("FreeGetBtn", "免费领取"),
        video_button("AdGetBtn", "看视频领取"),
    ]),
    Window("ui_adReward", "AdRewardView", "奖励", [
        icon("ItemIcon", "ui_icon_xydzp_1"),
        count("Num"),
        line("Des"),
        video_button("AdSureButton", "看视频领取"),
    ]),
    # Audit mode pays the boss's prize in coins: a coin, and titles of its own.
    Window("ui_getbossmoney", "BossGetMoneyView", "Boss红包", [
        audit_picture(icon("Icon", "icon_redpocket"), "icon_coin"),
        count("Count"),
        localized(line("Caption", "击败Boss，红包奖励到手"), "bossmoney_caption"),
        video_button("GetMoneyButton", "看视频领取"),
    ], close="CloseButton", title_key="bossmoney_title"),
]

# The activity windows of the main screen, in modules of their own.
WINDOWS += activity_windows(sys.modules[__name__])
WINDOWS.append(winphone_window(sys.modules[__name__]))
# The cash-out windows, in a module of their own.
WINDOWS += cashout_windows(sys.modules[__name__])
WINDOWS.append(sign_window(sys.modules[__name__]))
WINDOWS += study_windows(sys.modules[__name__])
WINDOWS += roulette_windows(sys.modules[__name__])
WINDOWS += task_windows(sys.modules[__name__])

# The window names, in the order the main scene includes them.
NAMES = [window.name for window in WINDOWS]


def write_all(folder=OUT):
    """Writes every window's layout file into a folder."""
    for window in WINDOWS:
        path = folder / f"{window.name}.json"
        path.write_text(json.dumps(window.layout(), ensure_ascii=False, indent=1) + "\n",
                        encoding="utf-8")
        print(f"wrote {path}")


if __name__ == "__main__":
    write_all()
