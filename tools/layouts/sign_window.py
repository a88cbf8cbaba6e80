"""The daily sign-in window "ui_sign": the seven days of the cycle over today's four online
milestones. It uses the shared frame and pieces (windows.py, passed in as `w`) and the free
placement helpers of activity_windows.py.

Everything on the panel hangs from its top edge, so that in audit mode, when the milestone area
is hidden and SignView shrinks the panel to the days (SignView::kAuditHeight, kAuditCentreY,
bottom edge kept), the title, close button and days stay in place.
"""
from activity_windows import DARK, RED, SOFT, label, picture, place

HEIGHT = 760
# The days: four a row, the seventh twice as wide at the end of the second row.
DAY_CELL = (126, 144)
DAY_STEP = 136
DAY_ROWS_Y = (-132, -284)
# The normal table's pictures, drawn until SignView binds the day (audit mode swaps them).
DAY_ICONS = ["icon_redpocket", "icon_energy", "icon_redpocket", "icon_box", "icon_redpocket",
             "icon_energy", "icon_redpocket"]
# The milestone bar and the positions of the four milestones on it (SignClaim::kBarPositions).
BAR_WIDTH = 460
BAR_POSITIONS = [0.075, 0.35, 0.67, 1.0]
MILESTONE_ICONS = ["icon_redpocket", "icon_energy", "icon_redpocket", "icon_energy"]
# The close button, smaller than the frame's and in the panel's top-right corner: the frame's
# usual place would overlap the fourth day's cell, whose top edge is 60 below the panel's.
CLOSE_SIZE = 56


def top(rect):
    """A rectangle hung from the parent's top edge (its y counted down from that edge)."""
    return {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], **rect}


def fill():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def day_cell(day):
    """One day: cell, highlight, number, reward picture and count, check mark when signed."""
    wide = day == 7
    width = DAY_CELL[0] * 2 + (DAY_STEP - DAY_CELL[0]) if wide else DAY_CELL[0]
    column = (day - 1) % 4
    x = -1.5 * DAY_STEP + column * DAY_STEP + (DAY_STEP / 2 if wide else 0)
    y = DAY_ROWS_Y[(day - 1) // 4]
    icon = 76 if wide else 60
    return {"name": f"Day{day}", "rect": top(place(x, y, width, DAY_CELL[1])),
            "components": [{"type": "SignDayItem", "refs": {
                "DayNum": "./DayNum", "SelectBg": "./SelectBg", "DayReward": "./DayReward",
                "Icon": "./Icon", "Bg": "./Bg", "Gou": "./Gou"}}],
            "children": [
                {"name": "Bg", "rect": fill(),
                 "image": {"sprite": "panel_row", "raycastTarget": False}},
                {"name": "SelectBg", "active": False,
                 "rect": place(0, 0, width + 8, DAY_CELL[1] + 8),
                 "image": {"sprite": "cell_outline", "color": "#FFB02EFF",
                           "raycastTarget": False}},
                label("DayNum", f"第{day}天", 0, 50, width - 10, 28, 24, SOFT),
                picture("Icon", DAY_ICONS[day - 1], 0, 0, icon, icon),
                label("DayReward", "", 0, -50, width - 10, 28, 26, RED),
                {"name": "Gou", "active": False, "rect": fill(),
                 "image": {"sprite": "", "color": "#00000020", "raycastTarget": False},
                 "children": [picture("Tick", "icon_tick", 0, 0, 64, 64)]},
            ]}


def milestone(k):
    """Milestone k above the bar: its minutes, picture and count, a check mark once taken."""
    x = -BAR_WIDTH / 2 + BAR_WIDTH * BAR_POSITIONS[k]
    return {"name": f"Item{k + 1}", "rect": place(x, 44, 100, 112),
            "components": [{"type": "OnlineRewardItem", "refs": {
                "Icon": "./Icon", "Time": "./Time", "Num": "./Num", "Gou": "./Gou"}}],
            "children": [
                label("Time", "", 0, 40, 100, 28, 22, SOFT),
                picture("Icon", MILESTONE_ICONS[k], 0, 0, 48, 48),
                label("Num", "", 0, -38, 100, 28, 22, RED),
                picture("Gou", "icon_tick", 22, -12, 36, 36) | {"active": False},
            ]}


def milestone_button(k):
    """The invisible button over milestone k that takes it."""
    x = -BAR_WIDTH / 2 + BAR_WIDTH * BAR_POSITIONS[k]
    return {"name": f"OnlineBtn{k + 1}", "rect": place(x, 44, 100, 112),
            "image": {"sprite": "", "color": "#00000000"}, "button": {}}


def online_area(w):
    """Today's milestones: caption, the four milestones over the bar, the online button."""
    process = {"name": "Process", "rect": place(0, 0, BAR_WIDTH, 180),
               "components": [{"type": "OnlineProcessItem", "refs": {
                   "OnlineProcess": "./Bar/Fill",
                   **{f"OnlineBtn{k + 1}": f"./OnlineBtn{k + 1}" for k in range(4)},
                   "Items": "./Items/*"}}],
               "children": [
                   {"name": "Bar", "rect": place(0, -24, BAR_WIDTH, 24),
                    "image": {"sprite": "bar_back", "raycastTarget": False},
                    "children": [{"name": "Fill", "rect": fill(),
                                  "image": {"sprite": "bar_fill_orange", "fillAmount": 0,
                                            "raycastTarget": False}}]},
                   {"name": "Items", "rect": fill(),
                    "children": [milestone(k) for k in range(4)]},
                   *[milestone_button(k) for k in range(4)],
               ]}
    return {"name": "OnlineObj", "rect": top(place(0, -605, 560, 286)),
            "image": {"sprite": "panel_white", "color": "#F6E7CFFF", "raycastTarget": False},
            "children": [
                label("Caption", "今日在线奖励", 0, 120, 400, 34, 28, DARK),
                process,
                w.button("OnlineButton", "领取在线奖励", y=-88, color="orange")
                | {"rect": place(0, -88, 280, 84)},
            ]}


class SignWindow:
    """Builds the window on the shared frame and hangs the frame's title and close button from
    the panel's top edge; the panel itself is the background SignView resizes (BgTrect)."""

    def __init__(self, w):
        self.window = w.Window("ui_sign", "SignView", "每日签到", [
            *[day_cell(day) for day in range(1, 8)],
            w.button("SignButton", "签到", y=0) | {"rect": top(place(0, -406, 280, 96))},
            online_area(w),
        ], refs={"SignDayItemList": "Days/*", "OnlineButton": "OnlineObj/OnlineButton",
                 "OnlineProcessItem": "OnlineObj/Process"}, height=HEIGHT)
        self.name = self.window.name
        self.width = w.PANEL_WIDTH

    def layout(self):
        layout = self.window.layout()
        root = layout["objects"][0]
        panel = root["children"][0]
        days = [piece for piece in panel["children"] if piece["name"].startswith("Day")]
        others = [piece for piece in panel["children"] if not piece["name"].startswith("Day")]
        for piece in others:
            if piece["name"] in ("Title", "CloseBtn"):
                x, y = piece["rect"]["position"]
                rect = {"position": [x, y - HEIGHT / 2], "size": piece["rect"]["size"]}
                if piece["name"] == "CloseBtn":
                    corner = self.width / 2 - CLOSE_SIZE / 2
                    rect = {"position": [corner, -CLOSE_SIZE / 2],
                            "size": [CLOSE_SIZE, CLOSE_SIZE]}
                piece["rect"] = top(rect)
        panel["children"] = others[:1] + [{"name": "Days", "rect": fill(), "children": days}] \
            + others[1:]
        root["components"][0]["refs"]["BgTrect"] = "ui_sign/Panel"
        return layout


def sign_window(w):
    """The sign-in window, built from the shared pieces of windows.py (the module `w`), whose
    table of component fields it joins."""
    w.FIELDS["SignView"] = ["SignButton", "OnlineButton", "CloseBtn", "SignDayItemList",
                            "OnlineObj", "BgTrect", "OnlineProcessItem"]
    return SignWindow(w)
