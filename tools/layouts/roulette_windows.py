"""The two windows that spend the roulette's draws: the prize wheel ("ui_roulette") and the lucky
draw ("ui_luckdraw"). They use the shared frame and pieces of windows.py (passed in as `w`) and
the free placing of activity_windows.py.

Positions are offsets from the panel's centre, as for the shared pieces.
"""
import math

from activity_windows import DARK, HEIGHT, RED, SOFT, WHITE, FILL, label, picture, place

# The wheel: eight slots, slot i centred at i x 45 degrees clockwise from the top (the art of
# "wheel_8" is drawn so), turned counter-clockwise by the view until the drawn slot is under the
# pointer.
SLOTS = 8
WHEEL_Y = 25
WHEEL_SIZE = 500
# Where a slot's icon and name sit, from the wheel's centre, and the slot's drawn scale.
SLOT_RADIUS = 150
SLOT_SCALE = 0.75
# The wheel's motion (RouletteView): it speeds up from MinSpeed to MaxSpeed, and the deceleration
# brings it from MaxSpeed down to MinSpeed within the last two turns (720 degrees, less up to one
# frame at the top speed), so it eases out and creeps the last 15 to 30 degrees at MinSpeed.
MOTION = {"Acceleration": 900, "Deceleration": 580, "MaxSpeed": 900, "MinSpeed": 40}
# How often the draws come back, shown under both windows.
PERIODS = "每天0点、12点、18点刷新抽奖次数"


def input_block():
    """The input block shown while a draw runs: over the whole panel and its close button."""
    return {"name": "BigMask", "active": False, "rect": FILL,
            "image": {"sprite": "", "color": "#00000000"}}


def slot(i):
    """Slot i of the wheel: the prize's name near the rim and its icon below, turned with the
    slot so that both read from the wheel's centre outwards."""
    angle = i * 360 / SLOTS
    x = SLOT_RADIUS * math.sin(math.radians(angle))
    y = SLOT_RADIUS * math.cos(math.radians(angle))
    return {"name": f"Item{i}",
            "rect": {"position": [round(x, 2), round(y, 2)], "size": [160, 200],
                     "scale": [SLOT_SCALE, SLOT_SCALE], "rotation": -angle},
            "components": [{"type": "RouletteItem", "refs": {"Icon": "./Icon",
                                                             "RewardName": "./RewardName"}}],
            "children": [label("RewardName", "", 0, 64, 200, 40, 26, DARK),
                         picture("Icon", "icon_energy", 0, -12, 96, 96)]}


def go_button():
    """The go button in the wheel's middle: its label, and the film icon shown when the next
    draw needs a video (the label then moves right to make room)."""
    return {"name": "Go", "rect": place(0, WHEEL_Y, 150, 150),
            "image": {"sprite": "wheel_go"}, "button": {},
            "children": [picture("GoVideo", "icon_video", -42, 2, 34, 34) | {"active": False},
                         label("GoText", "抽奖", 3, 2, 90, 50, 36, WHITE)]}


def lucky_icons():
    """The lucky draw's board and its four prize icons in a row; a draw shuffles them."""
    icons = [("Icon1", "icon_energy", -195), ("Icon2", "icon_redpocket", -65),
             ("Icon3", "icon_box", 65), ("Icon4", "icon_coin", 195)]
    children = []
    for name, sprite, x in icons:
        icon = picture(name, sprite, x, -30, 96, 96)
        if sprite == "icon_redpocket":
            icon["components"] = [{"type": "AuditImage", "fields": {"type": -1,
                                                                     "sprite": "icon_coin"}}]
        children.append(icon)
    return {"name": "GetImage", "rect": place(0, 95, 540, 250),
            "image": {"sprite": "panel_white", "color": "#F6E7CFFF", "raycastTarget": False},
            "children": [label("Hint", "好运连连，奖品拿不停", 0, 85, 500, 44, 28, SOFT)]
            + children}


def get_button(w):
    """The lucky draw's button, with the film icon shown when the next draw needs a video."""
    button = w.button("GetBtn", "立即抽奖", y=-160)
    button["children"].insert(0, picture("GetVideo", "icon_video", -100, 2, 44, 44)
                              | {"active": False})
    return button


def roulette_windows(w):
    """The roulette and the lucky draw, built from the shared pieces of windows.py (the module
    `w`), whose table of component fields they join."""
    w.FIELDS.update(FIELDS)
    top = WHEEL_Y + WHEEL_SIZE / 2
    return [
        w.Window("ui_roulette", "RouletteView", "幸运转盘", [
            {"name": "Table", "rect": place(0, WHEEL_Y, WHEEL_SIZE, WHEEL_SIZE),
             "image": {"sprite": "wheel_8", "raycastTarget": False},
             "children": [slot(i) for i in range(SLOTS)]},
            picture("Pointer", "wheel_pointer", 0, top + 8, 60, 80),
            go_button(),
            label("LeaveCount", "", 0, -262, 400, 50, 34, RED),
            label("Periods", PERIODS, 0, -312, 520, 40, 24, SOFT),
        ], refs={"GoText": "Go/GoText", "GoVideo": "Go/GoVideo", "Items": "Table/*"},
            close="BackBtn", height=HEIGHT, values=MOTION, top=[input_block()]),

        w.Window("ui_luckdraw", "LuckDrawView", "幸运抽奖", [
            lucky_icons(),
            label("CountCaption", "本时段剩余次数：", -30, -70, 300, 50, 30, DARK,
                  align="MiddleRight"),
            label("Count", "", 160, -70, 80, 50, 40, RED, align="MiddleLeft"),
            get_button(w),
            label("Periods", PERIODS, 0, -245, 520, 40, 24, SOFT),
        ], refs={"GetVideo": "GetBtn/GetVideo",
                 "Icon1": "GetImage/Icon1", "Icon2": "GetImage/Icon2",
                 "Icon3": "GetImage/Icon3", "Icon4": "GetImage/Icon4"},
            top=[input_block()]),
    ]


# The scene references each of these window components takes.
FIELDS = {
    "RouletteView": ["BackBtn", "Go", "Table", "GoText", "GoVideo", "LeaveCount", "Items",
                     "BigMask"],
    "LuckDrawView": ["CloseBtn", "GetBtn", "GetImage", "GetVideo", "Count", "BigMask", "Icon1",
                     "Icon2", "Icon3", "Icon4"],
}
