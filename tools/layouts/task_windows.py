"""The task window and the seven-day goal window. They use the shared frame and pieces of
windows.py (passed in as `w`) and the free pieces of activity_windows.py: tabs over a list of
task rows, and a strip of day tabs over the goal rows of the day, under the cash milestone.

Positions are offsets from the panel's centre, as for the shared pieces.
"""
from activity_windows import (FILL, HEIGHT, RED, SOFT, TOP, WHITE, bar, label, picture,
                              place, scroll_list)

TASK_ROW_HEIGHT = 140  # TaskView::kRowHeight
GOAL_ROW_HEIGHT = 118  # SevenGoalView::kRowHeight
# The day tabs: seven in a strip wider than its viewport, moved left for the last days.
DAY_TAB_WIDTH = 114
DAYS = 7
DAYS_SHOWN = 5


def red_point(x, y):
    """The dot of something to claim, hidden until then."""
    return {"name": "RedPoint", "active": False, "rect": place(x, y, 28, 28),
            "image": {"sprite": "red_point", "raycastTarget": False}}


def tab(name, caption, x, y, width, height, component, refs):
    """A tab: its face, the selected face over it, its caption and its dot."""
    return {"name": name, "rect": place(x, y, width, height),
            "image": {"sprite": "tab_off"}, "button": {},
            "components": [{"type": component, "refs": refs}],
            "children": [
                {"name": "Selected", "active": False, "rect": FILL,
                 "image": {"sprite": "tab_on", "raycastTarget": False}},
                label("Label", caption, 0, 2, width - 16, height - 16, 28, WHITE),
                red_point(width / 2 - 14, height / 2 - 12)]}


def claim_buttons(x, width, height, go="前往"):
    """The claim button, the go button and the claimed mark, in one place on a row."""
    return [
        {"name": "GetBtn", "active": False, "rect": place(x, 0, width, height),
         "image": {"sprite": "btn_orange"}, "button": {},
         "children": [label("Label", "领取", 0, 2, width - 20, height - 16, 28, WHITE)]},
        {"name": "GotoBtn", "rect": place(x, 0, width, height),
         "image": {"sprite": "btn_green"}, "button": {},
         "children": [label("Label", go, 0, 2, width - 20, height - 16, 28, WHITE)]},
    ]


def got_mark(name, x):
    """The mark of a reward taken."""
    return {"name": name, "active": False, "rect": place(x, 0, 150, 64),
            "children": [picture("Tick", "icon_check", -44, 0, 40, 40),
                         label("Label", "已领取", 16, 0, 96, 40, 26, SOFT)]}


def task_row():
    """The task row template: reward icon and name, the task and its bar, the buttons."""
    return {"name": "TaskItem", "active": False,
            "rect": place(0, 0, 540, TASK_ROW_HEIGHT - 10),
            "image": {"sprite": "panel_row", "raycastTarget": False},
            "components": [{"type": "TaskGridItem", "refs": {
                "Desc": "./Desc", "RewardName": "./RewardName", "RewardIcon": "./RewardIcon",
                "Slider": "./Slider", "Progress": "./Progress", "GetBtn": "./GetBtn",
                "GotoBtn": "./GotoBtn", "Rewarded": "./Rewarded"}}],
            "children": [
                picture("RewardIcon", "icon_redpocket", -215, 14, 64, 64),
                label("RewardName", "", -215, -38, 90, 30, 20, SOFT),
                label("Desc", "", -25, 30, 270, 40, 28, align="MiddleLeft"),
                bar("Slider", -30, -8, 250, 22),
                label("Progress", "", -25, -38, 260, 28, 20, RED, align="MiddleLeft"),
                *claim_buttons(188, 136, 68),
                got_mark("Rewarded", 188),
            ]}


def goal_row():
    """The seven-day goal row template: icon and points, the goal and its bar and reward, the
    buttons."""
    return {"name": "GoalItem", "active": False,
            "rect": place(0, 0, 550, GOAL_ROW_HEIGHT - 8),
            "image": {"sprite": "panel_row", "raycastTarget": False},
            "components": [{"type": "SevenGoalItem", "refs": {
                "Icon": "./Icon", "Desc": "./Desc", "Score": "./ScoreBg/Score",
                "ScoreBg": "./ScoreBg", "Reward": "./Reward", "Slider": "./Slider",
                "Progress": "./Progress", "GetBtn": "./GetBtn", "GotoBtn": "./GotoBtn",
                "GotoImage": "./GotoBtn", "GotoLabel": "./GotoBtn/Label", "Got": "./Got"}}],
            "children": [
                picture("Icon", "icon_box", -220, 10, 64, 64),
                {"name": "ScoreBg", "rect": place(-220, -34, 96, 28),
                 "image": {"sprite": "panel_tip", "raycastTarget": False},
                 "children": [label("Score", "", 0, 0, 92, 26, 18, WHITE)]},
                label("Desc", "", -15, 28, 290, 36, 24, align="MiddleLeft"),
                bar("Slider", -55, -6, 210, 20),
                label("Progress", "", 90, -6, 70, 28, 20, RED),
                label("Reward", "", -15, -36, 290, 30, 22, RED, align="MiddleLeft"),
                *claim_buttons(195, 130, 64),
                got_mark("Got", 195),
            ]}


def day_tab(day):
    """The tab of one event day."""
    x = DAY_TAB_WIDTH * (day - 0.5)
    face = tab(f"Day{day}", f"第{day}天", 0, 0, DAY_TAB_WIDTH - 6, 72, "DayItem",
               {"Label": "./Label", "DayBtn": ".", "Selected": "./Selected",
                "RedPoint": "./RedPoint"})
    face["rect"] = {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [x, 0],
                    "size": [DAY_TAB_WIDTH - 6, 72]}
    return face


def task_windows(w):
    """The task and seven-day goal windows, built from the shared pieces of windows.py (the
    module `w`), whose table of component fields they join."""
    w.FIELDS.update(FIELDS)
    tabs = {"name": "Tabs", "rect": place(0, TOP - 92, 560, 72), "children": [
        tab("DailyTab", "每日任务", -185, 0, 180, 72, "TaskTab",
            {"TabBtn": ".", "Selected": "./Selected", "RedPoint": "./RedPoint"}),
        tab("AchievementTab", "成就", 0, 0, 180, 72, "TaskTab",
            {"TabBtn": ".", "Selected": "./Selected", "RedPoint": "./RedPoint"}),
        tab("BonusTab", "奖励", 185, 0, 180, 72, "TaskTab",
            {"Selected": "./Selected", "RedPoint": "./RedPoint"})]}
    # The days' frame shows five whole tabs (none cut at its edges); from the day the window
    # moves the strip on, two tabs to the left, the last five are in view.
    days = {"name": "Days", "rect": place(0, 185, DAY_TAB_WIDTH * DAYS_SHOWN, 84), "mask": {},
            "image": {"sprite": "", "color": "#00000000"},
            "children": [{"name": "DayContent",
                          "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                   "pivot": [0, 0.5], "position": [0, 0],
                                   "size": [DAY_TAB_WIDTH * DAYS, 84]},
                          "children": [day_tab(day) for day in range(1, DAYS + 1)]}]}
    goals = {"name": "OAudit", "rect": place(0, -120, 580, 470),
             "children": [
                 days,
                 {"name": "AuditBg", "rect": place(0, -45, 570, 370),
                  "image": {"sprite": "panel_white", "color": "#F6E7CFFF"},
                  "children": [{"name": "Grid",
                                "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                         "pivot": [0.5, 1], "position": [0, -8],
                                         "size": [-10, 0]}},
                               goal_row()]}]}
    milestone = {"name": "Audit", "rect": place(0, 190, 560, 150),
                 "image": {"sprite": "panel_row", "raycastTarget": False},
                 "children": [
                     picture("Cash", "icon_cash", -215, 10, 80, 80),
                     label("DrawAmount", "", -215, -48, 110, 34, 28, RED),
                     label("DrawCaption", "累计积分领现金", -20, 38, 260, 40, 28,
                           align="MiddleLeft"),
                     bar("DrawSlider", -20, -10, 260, 26, fill="bar_fill_orange"),
                     label("DrawProgress", "", -20, -45, 260, 30, 22, SOFT),
                     {"name": "DrawBtn", "rect": place(190, 0, 140, 72),
                      "image": {"sprite": "btn_orange"}, "button": {},
                      "children": [label("Label", "提现", 0, 2, 120, 56, 30, WHITE)]}]}
    return [
        w.Window("ui_task", "TaskView", "任务", [
            tabs,
            scroll_list("List", 0, -75, 560, 560, []),
            task_row(),
        ], refs={"Tabs": "Tabs/*", "BonusBtn": "Tabs/BonusTab", "Grid": "List/Content",
                 "ScrollRect": "List"}, height=HEIGHT),
        w.Window("ui_sevengoal", "SevenGoalView", "七日目标", [
            label("CountDownCaption", "活动剩余", -70, TOP - 85, 140, 40, 26, SOFT),
            label("CountDown", "", 60, TOP - 85, 160, 40, 28, RED, align="MiddleLeft"),
            milestone,
            goals,
        ], refs={"DayItems": "OAudit/Days/DayContent/*", "DayContent": "OAudit/Days/DayContent",
                 "Grid": "OAudit/AuditBg/Grid", "GoalItem": "OAudit/AuditBg/GoalItem",
                 "AuditBg": "OAudit/AuditBg", "DrawSlider": "Audit/DrawSlider",
                 "DrawProgress": "Audit/DrawProgress", "DrawAmount": "Audit/DrawAmount",
                 "DrawBtn": "Audit/DrawBtn"}, height=HEIGHT),
    ]


# The scene references each window component takes.
FIELDS = {
    "TaskView": ["Tabs", "BonusBtn", "CloseBtn", "Grid", "TaskItem", "ScrollRect"],
    "SevenGoalView": ["DayItems", "DayContent", "Grid", "GoalItem", "CountDown", "Audit",
                      "OAudit", "AuditBg", "DrawSlider", "DrawProgress", "DrawAmount", "DrawBtn",
                      "CloseBtn"],
}
