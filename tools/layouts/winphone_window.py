"""The win-a-phone turntable "ui_winPhone": a wheel of eight prize slots under a fixed pointer,
the spin button and the turns left, the chips collected of each prize kind, the rules panel and
the delivery form. It uses the shared frame and pieces of windows.py (passed in as `w`) and the
free placement helpers of activity_windows.py.

The window plays the banner ad only, never the feed ad, so its panel reaches down to just above
the banner's band and the wheel gets the room a real turntable needs.
"""
import math

from activity_windows import DARK, RED, SOFT, WHITE, FILL, bar, label, picture, place
from activity_windows import overlay as panel_overlay

# The banner's band at the bottom of the canvas, and the panel above it.
BANNER_TOP = 120
BOTTOM = BANNER_TOP + 20
HEIGHT = 1080
TOP = HEIGHT / 2

# The wheel: its centre, size and where a slot's parts sit from its centre.
WHEEL_Y = 160
WHEEL_SIZE = 460
ICON_RADIUS = 142
NAME_RADIUS = 187
SLOTS = 8

# The progress items: two rows of four.
ITEM_SIZE = (134, 140)
ITEM_COLUMNS = (-210, -70, 70, 210)
ITEM_ROWS = (75, -75)  # offsets inside the progress panel


def _along(radius, slot, width, height):
    """A rectangle at a distance from the wheel's centre on slot's ray (slot i is painted
    i x 45 degrees clockwise from the top), turned to face outwards."""
    angle = math.radians(slot * 360 / SLOTS)
    rect = place(round(radius * math.sin(angle), 2), round(radius * math.cos(angle), 2),
                 width, height)
    rect["rotation"] = -slot * 360 / SLOTS
    return rect


def slot(i):
    """One slot painted on the wheel: the glow of the slot drawn, the prize's picture and name."""
    return {"name": f"Slot{i}", "rect": FILL,
            "components": [{"type": "WinPhoneTurnTableItem", "refs": {
                "Icon": "./Icon", "ReardName": "./ReardName", "Occlude": "./Occlude"}}],
            "children": [
                {"name": "Occlude", "active": False, "rect": _along(158, i, 160, 160),
                 "image": {"sprite": "fx_flash", "color": "#FFF3A0FF", "raycastTarget": False}},
                {"name": "Icon", "rect": _along(ICON_RADIUS, i, 72, 72),
                 "image": {"sprite": "ui_icon_hb_3", "raycastTarget": False,
                           "preserveAspect": True}},
                {"name": "ReardName", "rect": _along(NAME_RADIUS, i, 150, 26),
                 "text": {"text": "", "fontSize": 16, "color": DARK, "alignment": "MiddleCenter",
                          "wrap": False}},
            ]}


def progress_item(i):
    """One prize kind's progress: picture, name, bar and chips out of 100."""
    x = ITEM_COLUMNS[i % 4]
    y = ITEM_ROWS[i // 4]
    width, height = ITEM_SIZE
    return {"name": f"Item{i}", "rect": place(x, y, width, height),
            "components": [{"type": "DHRedItem", "refs": {
                "Icon": "./Icon", "Name": "./Name", "ClipCount": "./ClipCount",
                "ClipSlider": "./ClipSlider"}}],
            "children": [
                picture("Icon", "ui_icon_dh_7", 0, 34, 60, 60),
                label("Name", "", 0, -12, width - 4, 26, 16),
                bar("ClipSlider", 0, -38, 110, 16),
                label("ClipCount", "0/100", 0, -60, width - 4, 24, 16, RED),
            ]}


def small_button(name, caption, x, y, width, icon=None):
    """A quiet button on the panel: an optional picture and a caption."""
    children = [label("Label", caption, 14 if icon else 0, 0, width - 20, 40, 24, SOFT)]
    if icon:
        children.insert(0, picture("Icon", icon, -width / 2 + 22, 0, 34, 34))
    return {"name": name, "rect": place(x, y, width, 48),
            "image": {"sprite": "", "color": "#00000000"}, "button": {}, "children": children}


def input_field(name, caption, y, hint, height=72):
    """A labelled field of the delivery form; a taller one wraps its text over several lines."""
    wrap = {"wrap": True, "align": "UpperLeft"} if height > 72 else {"align": "MiddleLeft"}
    return [label(name + "Caption", caption, -170, y + height / 2 - 36, 140, 44, 28,
                  align="MiddleLeft"),
            {"name": name, "rect": place(55, y, 330, height),
             "image": {"sprite": "input_bg"},
             "input": {"refs": {"textComponent": "./Text", "placeholder": "./Placeholder"}},
             "children": [
                 label("Text", "", 0, 0, 300, height - 16, 24, DARK, **wrap),
                 label("Placeholder", hint, 0, 0, 300, height - 16, 24, "#B09A80FF", **wrap),
             ]}]


def overlay(name, title, children, close, width=560, height=620, y=120):
    """A panel over the window: a heading ribbon, its content and its own close button."""
    return panel_overlay(name, title, children, close, place(0, y, width, height),
                         header_y=height / 2 - 10)


def rules_panel(w):
    """The rules: the text of "win_phone_tips_desc" and a button that hides them."""
    return overlay("tips", "活动规则", [
        label("tipsDesc", "", 0, 40, 480, 240, 28, DARK, align="UpperLeft", wrap=True,
              lineSpacing=1.3),
    ], w.button("tipsCloseBtn", "知道了", y=-150, color="orange"), height=460)


def address_panel(w):
    """The delivery form: name, phone number and address, saved into the player record."""
    close = {"name": "AddressCloseBtn", "rect": place(236, 266, 72, 72),
             "image": {"sprite": "btn_close"}, "button": {}}
    return overlay("AddressGo", "收货信息", [
        *input_field("NameInput", "姓名", 170, "请输入名字"),
        *input_field("PhoneInput", "手机号", 60, "11位手机号"),
        *input_field("AddressInput", "地址", -78, "省市区街道门牌号", height=136),
        label("Privacy", "信息仅保存在本机，用于奖品寄送", 0, -175, 480, 36, 22, SOFT),
        w.button("GetMessageBtn", "保存", y=-245),
    ], close)


def winphone_window(w):
    """The turntable window, built from the shared pieces of windows.py (the module `w`)."""
    w.FIELDS.update(FIELDS)
    wheel_top = WHEEL_Y + WHEEL_SIZE / 2
    return w.Window("ui_winPhone", "WinPhoneView", "赢手机", [
        small_button("tipsBtn", "规则", -232, -122, 100, icon="icon_question"),
        label("TimeText", "", 0, TOP - 72, 420, 36, 22, SOFT),
        small_button("Address", "收货地址", 220, -122, 136, icon="icon_phone"),
        # The disc turns; the slots are painted on it. The hub and the pointer stay.
        {"name": "Wheel", "rect": place(0, WHEEL_Y, WHEEL_SIZE, WHEEL_SIZE),
         "image": {"sprite": "wheel_8", "raycastTarget": False},
         "children": [slot(i) for i in range(SLOTS)]},
        {"name": "Hub", "rect": place(0, WHEEL_Y, 120, 120),
         "image": {"sprite": "wheel_go", "raycastTarget": False},
         "children": [label("Label", "抽奖", 0, 2, 100, 50, 30, WHITE)]},
        picture("Pointer", "wheel_pointer", 0, wheel_top + 8, 60, 80),
        {"name": "TurnBtn", "rect": place(0, -122, 280, 96),
         "image": {"sprite": "btn_orange"}, "button": {},
         "children": [label("TurnLabel", "免费抽奖", 34, 2, 190, 70, 30, WHITE)]},
        label("TurnCount", "", 0, -198, 400, 36, 26, DARK),
        {"name": "Progress", "rect": place(0, -384, 570, 308),
         "image": {"sprite": "panel_white", "color": "#F6E7CFFF"},
         "children": [progress_item(i) for i in range(8)]},
        rules_panel(w),
        address_panel(w),
        # Over everything while the wheel turns: presses are blocked until the prize shows.
        {"name": "Mask", "active": False, "rect": FILL,
         "image": {"sprite": "", "color": "#00000000"}},
    ], refs={"TurnLabel": "TurnBtn/TurnLabel", "TurnTableItems": "Wheel/*",
             "DHRedItems": "Progress/*", "tipsDesc": "tips/tipsDesc",
             "tipsCloseBtn": "tips/tipsCloseBtn", "AddressCloseBtn": "AddressGo/AddressCloseBtn",
             "GetMessageBtn": "AddressGo/GetMessageBtn", "NameInput": "AddressGo/NameInput",
             "PhoneInput": "AddressGo/PhoneInput", "AddressInput": "AddressGo/AddressInput"},
        close="Close", height=HEIGHT, bottom=BOTTOM)


# The scene references the turntable window takes.
FIELDS = {
    "WinPhoneView": ["Mask", "Close", "TurnBtn", "tipsBtn", "tipsCloseBtn", "Address",
                     "AddressCloseBtn", "GetMessageBtn", "TurnCount", "TurnLabel", "TimeText",
                     "tipsDesc", "tips", "AddressGo", "NameInput", "PhoneInput", "AddressInput",
                     "Wheel", "TurnTableItems", "DHRedItems"],
}
