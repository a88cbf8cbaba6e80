"""The study window "ui_technology" and the exchange window "ui_shop" it opens. Both share the
activity windows' frame and height, a pair of tabs under the title that switches between them, a
caption line and a scrolling list whose rows the game copies from a template kept beside the
list (inactive), one row per table row.

Positions are offsets from the panel's centre (rows: from the row's centre), as for the shared
pieces.
"""
from activity_windows import DARK, HEIGHT, RED, SOFT, TOP, WHITE, bar, label, picture, \
    place, scroll_list

# One row of either list: StudyListWindow::kRowHeight apart, drawn a little shorter.
ROW_HEIGHT = 136
ROW = (556, ROW_HEIGHT - 8)
# The list below the caption line.
LIST_Y, LIST_HEIGHT = -85, 550
# The right-hand part of a row: the study's state, or the exchange's button.
ACTION_X = 180
ACTION_BUTTON = (168, 72)


def tabs(active):
    """The two tabs: the active one is a plain picture, the other a button to its window."""
    pieces = []
    for name, caption, x in (("Study", "研究", -105), ("Exchange", "兑换", 105)):
        on = name == active
        tab = {"name": f"{name}Tab", "rect": place(x, TOP - 100, 200, 72),
               "image": {"sprite": "tab_on" if on else "tab_off", "raycastTarget": not on},
               "children": [label("Label", caption, 0, 2, 180, 56, 32, WHITE if on else DARK)]}
        if not on:
            tab["button"] = {}
        pieces.append(tab)
    return pieces


def action_button(name, caption, color, children=()):
    """A button of a row's right-hand part."""
    return {"name": name, "rect": place(0, 0, *ACTION_BUTTON),
            "image": {"sprite": "btn_" + color}, "button": {},
            "children": [label("Label", caption, 0, 2, 150, 56, 30, WHITE)] + list(children)}


def state(name, children, active=False):
    """One state object of a study row, over the row's right-hand part."""
    return {"name": name, "active": active, "rect": place(ACTION_X, 0, 190, ROW[1]),
            "children": children}


def study_row():
    """A study row: its picture, name, length and today's count; what it earns; and one object
    per state (wait: the study button, marked for a video; under study: the time left over a
    filling bar; collectable: the collect button; done for today: a tick)."""
    return {"name": "BookItemGo", "active": False, "rect": place(0, 0, *ROW),
            "image": {"sprite": "panel_row", "raycastTarget": False},
            "components": [{"type": "BookItem", "refs": {
                "StateGos": ["./Wait", "./Under", "./Reward", "./Done"],
                "StudyBtn": "./Wait/StudyBtn", "CanReward": "./Reward/CanReward",
                "studyCount": "./studyCount", "desc": "./desc", "totalTime": "./totalTime",
                "earningValue": "./earningValue", "EarningIcon": "./EarningIcon",
                "awardTypeIcon": "./awardTypeIcon", "ADIcon": "./Wait/StudyBtn/ADIcon",
                "_BookItemStateUnderStudy": "./Under"}}],
            "children": [
                picture("EarningIcon", "icon_study_1", -212, 0, 96, 96),
                label("desc", "", -70, 32, 180, 40, 28, align="MiddleLeft"),
                picture("Clock", "icon_clock", -147, -4, 26, 26),
                label("totalTime", "", -55, -4, 158, 32, 22, SOFT, align="MiddleLeft"),
                label("studyCount", "", -70, -38, 180, 30, 20, SOFT, align="MiddleLeft"),
                picture("awardTypeIcon", "icon_redpocket", 50, 14, 45, 45),
                label("earningValue", "", 50, -30, 96, 34, 26, RED),
                state("Wait", [action_button("StudyBtn", "研究", "green", [
                    picture("ADIcon", "ui_btn_yj", 70, 28, 40, 40) | {"active": False}])]),
                state("Under", [label("residueTime", "", 0, 20, 190, 34, 24, RED),
                                bar("Progress", 0, -18, 164, 24)])
                | {"components": [{"type": "BookItemStateUnderStudy", "refs": {
                    "_bookItem": "..", "residueTime": "./residueTime",
                    "progress": "./Progress"}}]},
                state("Reward", [action_button("CanReward", "领取", "orange")]),
                state("Done", [picture("Tick", "icon_tick", -50, 0, 40, 40),
                               label("Label", "已完成", 20, 0, 110, 40, 26, SOFT)]),
            ]}


def shop_row():
    """An exchange row: its picture, name and today's count, and the buy button with its price
    in coins, or the video button."""
    return {"name": "technoItemGo", "active": False, "rect": place(0, 0, *ROW),
            "image": {"sprite": "panel_row", "raycastTarget": False},
            "components": [{"type": "TechnologyItem", "refs": {
                "studyCount": "./studyCount", "Name": "./Name", "Price": "./BuyButton/Price",
                "BuyButton": "./BuyButton", "AdBuyButton": "./AdBuyButton",
                "awardTypeIcon": "./awardTypeIcon"}}],
            "children": [
                picture("awardTypeIcon", "icon_energy", -212, 0, 96, 96),
                label("Name", "", -40, 20, 240, 44, 30, align="MiddleLeft"),
                label("studyCount", "", -40, -24, 240, 32, 22, SOFT, align="MiddleLeft"),
                {"name": "BuyButton", "rect": place(ACTION_X, 0, *ACTION_BUTTON),
                 "image": {"sprite": "btn_green"}, "button": {},
                 "children": [picture("Coin", "icon_coin", -48, 2, 40, 40),
                              label("Price", "", 18, 2, 100, 56, 30, WHITE)]},
                {"name": "AdBuyButton", "active": False,
                 "rect": place(ACTION_X, 0, *ACTION_BUTTON),
                 "image": {"sprite": "btn_video_orange"}, "button": {},
                 "children": [label("Label", "领取", 26, 2, 100, 56, 30, WHITE)]},
            ]}


def study_windows(w):
    """The two windows, built from the shared pieces of windows.py (the module `w`), whose table
    of component fields they join."""
    w.FIELDS.update(FIELDS)
    lists = {"ContentTrans": "List/Content", "Scroll": "List"}
    return [
        w.Window("ui_technology", "BookUIBase", "研究所", tabs("Study") + [
            label("Caption", "研究完成后即可领取奖励", 0, TOP - 160, 520, 40, 26, SOFT),
            scroll_list("List", 0, LIST_Y, 570, LIST_HEIGHT, []),
            study_row(),
        ], refs=lists, height=HEIGHT),
        w.Window("ui_shop", "TechnologyView", "研究所", tabs("Exchange") + [
            label("MoneyCaption", "我的金币", -60, TOP - 160, 130, 40, 26, SOFT,
                  align="MiddleRight"),
            picture("MoneyIcon", "icon_coin", 26, TOP - 160, 40, 40),
            label("MoneyText", "", 110, TOP - 160, 120, 40, 30, RED, align="MiddleLeft"),
            scroll_list("List", 0, LIST_Y, 570, LIST_HEIGHT, []),
            shop_row(),
        ], refs=lists, height=HEIGHT),
    ]


# The scene references each window component takes.
FIELDS = {
    "BookUIBase": ["BookItemGo", "ContentTrans", "Scroll", "CloseBtn", "ExchangeTab"],
    "TechnologyView": ["technoItemGo", "ContentTrans", "Scroll", "CloseBtn", "StudyTab",
                       "MoneyText"],
}
