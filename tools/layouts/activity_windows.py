"""The activity windows opened from the main screen: level-up rewards, handbook, piggy bank, user
centre and dividend pool. They use the shared frame and pieces of windows.py (passed in as `w`)
and add the parts those windows need beyond them: texts placed freely, bars, switches and
scrolling lists of rows.

Positions are offsets from the panel's centre, as for the shared pieces.
"""

# The activity windows are taller than the pop-ups: from the lowest panel edge nearly to the top.
HEIGHT = 760
TOP = HEIGHT / 2

# Colours of the texts on the light panel.
DARK = "#5A3A1AFF"
SOFT = "#8A6A4AFF"
RED = "#E8532FFF"
WHITE = "#FFFFFFFF"

# Rows of the level-up reward list (one per reward level of the table, the spare ones hidden).
LEVELUP_ROWS = 100
LEVELUP_ROW_HEIGHT = 112  # LevelUpRewardView::kRowHeight
# The handbook's list: three heroes a row.
HANDBOOK_CELL = (176, 220)  # HandBookView::kRowHeight
# The dividend pool's holder rows.
HOLDER_ROW_HEIGHT = 70  # BonusView::kRowHeight


def place(x, y, width, height):
    """A rectangle of the given size around an offset from the parent's centre."""
    return {"position": [x, y], "size": [width, height]}


FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def label(name, value, x, y, width, height, size, color=DARK, align="MiddleCenter", **extra):
    """A text placed freely."""
    return {"name": name, "rect": place(x, y, width, height),
            "text": {"text": value, "fontSize": size, "color": color, "alignment": align,
                     "wrap": False, **extra}}


def closes_on_back(close):
    """The component that makes a panel over a window close with the back action, pressing its
    close button (the name of a child of the panel)."""
    return {"type": "PanelBack", "refs": {"CloseButton": "./" + close}}


def overlay(name, title, children, close, rect, header_y, title_y=4, title_size=34):
    """A panel over a window: a heading ribbon at `header_y` with its title, the content and the
    panel's own close button (a node), which the back action presses too."""
    return {"name": name, "active": False, "rect": rect, "image": {"sprite": "panel_window"},
            "components": [closes_on_back(close["name"])],
            "children": [{"name": "Header", "rect": place(0, header_y, 400, 80),
                          "image": {"sprite": "panel_header", "raycastTarget": False},
                          "children": [label("Label", title, 0, title_y, 360, 56, title_size,
                                             WHITE)]}]
            + children + [close]}


def picture(name, sprite, x, y, width, height, **extra):
    """An image that takes no pointer."""
    return {"name": name, "rect": place(x, y, width, height),
            "image": {"sprite": sprite, "raycastTarget": False, "preserveAspect": True, **extra}}


def bar(name, x, y, width, height=28, fill="bar_fill"):
    """A bar (Slider) from 0 to 1 whose fill ("Fill") stretches with the value."""
    return {"name": name, "rect": place(x, y, width, height),
            "image": {"sprite": "bar_back", "raycastTarget": False},
            "slider": {"interactable": False, "value": 0, "refs": {"fillRect": "./Fill"}},
            "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1],
                                                   "size": [0, 0]},
                          "image": {"sprite": fill, "raycastTarget": False}}]}


def scroll_list(name, x, y, width, height, rows, background="panel_white", color="#F6E7CFFF"):
    """A vertical scrolling list: a masked viewport and its "Content", anchored at the top and as
    wide as the viewport, holding `rows`."""
    return {"name": name, "rect": place(x, y, width, height),
            "image": {"sprite": background, "color": color},
            "mask": {},
            "scroll": {"vertical": True, "refs": {"content": "./Content"}},
            "children": [{"name": "Content",
                          "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                   "size": [0, 0]},
                          "children": rows}]}


def switch(name, x, y, on_icon, off_icon):
    """An on/off switch (Toggle) with a picture for each state ("On", "Off")."""
    return {"name": name, "rect": place(x, y, 112, 56),
            "image": {"sprite": "", "color": "#00000000"}, "toggle": {"isOn": True},
            "children": [
                {"name": "On", "rect": FILL, "image": {"sprite": "toggle_on"},
                 "children": [picture("Icon", on_icon, -26, 0, 40, 40)]},
                {"name": "Off", "active": False, "rect": FILL, "image": {"sprite": "toggle_off"},
                 "children": [picture("Icon", off_icon, 26, 0, 40, 40)]}]}


def levelup_row(i):
    """One level-up reward row: the level and its reward on the left, the bonus experience in
    the middle, the claim button (grey until reached) or the claimed mark on the right."""
    return {"name": f"Row{i}", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                        "position": [0, -LEVELUP_ROW_HEIGHT * (i + 0.5)],
                                        "size": [540, LEVELUP_ROW_HEIGHT - 8]},
            "image": {"sprite": "panel_row", "raycastTarget": False},
            "components": [{"type": "LevelUpRewardItem", "refs": {
                "Desc": "./Desc", "RewardCount": "./RewardCount",
                "RewardExpCount": "./RewardExpCount", "RewardBtn": "./RewardBtn",
                "RewardBtnIcon": "./RewardBtn", "RewardIcon": "./RewardIcon",
                "Finished": "./Finished"}}],
            "children": [
                label("Desc", "", -140, 22, 220, 40, 30, align="MiddleLeft"),
                picture("RewardIcon", "ui_icon_mf", -228, -22, 40, 40),
                label("RewardCount", "", -95, -22, 180, 36, 26, RED, align="MiddleLeft"),
                # Ends short of the claim button's left edge (65), so the text keeps clear of it.
                label("RewardExpCount", "", 0, 0, 120, 36, 24, SOFT),
                # The button's own image is its face: grey until the level is reached.
                {"name": "RewardBtn", "rect": place(165, 0, 200, 80),
                 "image": {"sprite": "ui_btn_kong", "grey": True}, "button": {},
                 "children": [label("Label", "领取", 20, 2, 120, 50, 28, WHITE)]},
                {"name": "Finished", "active": False, "rect": place(165, 0, 200, 80),
                 "children": [picture("Tick", "icon_tick", -44, 0, 44, 44),
                              label("Label", "已领取", 18, 0, 100, 44, 28, SOFT)]},
            ]}


def handbook_row():
    """The handbook's row template: a hero's picture, level badge, attack and critical lines."""
    width, height = HANDBOOK_CELL
    return {"name": "MainHandbook", "active": False, "rect": place(0, 0, width - 8, height - 8),
            "image": {"sprite": "panel_row", "raycastTarget": False},
            "components": [{"type": "HandBookItem", "refs": {
                "Head": "./Head", "Lv": "./Badge/Lv", "Attack": "./Attack",
                "Speed": "./Speed"}}],
            "children": [
                picture("Head", "hero_1", 0, 36, 104, 104),
                {"name": "Badge", "rect": place(-58, 78, 44, 44),
                 "image": {"sprite": "level_badge", "raycastTarget": False},
                 "children": [label("Lv", "1", 0, 0, 44, 40, 24, WHITE)]},
                label("Attack", "", 0, -40, 164, 32, 22),
                label("Speed", "", 0, -72, 164, 32, 20, SOFT),
            ]}


def holder_row():
    """The dividend pool's holder row template: name, join time and caption."""
    return {"name": "TodayCanBonusPlayer", "active": False,
            "rect": place(0, 0, 520, HOLDER_ROW_HEIGHT - 8),
            "image": {"sprite": "panel_row", "raycastTarget": False},
            "components": [{"type": "BonusViewItem", "refs": {
                "NickName": "./NickName", "CreateTime": "./CreateTime", "Desc": "./Desc"}}],
            "children": [
                picture("Icon", "icon_entry_bonus", -226, 0, 44, 44),
                label("NickName", "", -110, 0, 180, 40, 26, align="MiddleLeft"),
                label("CreateTime", "", 40, 0, 120, 40, 24, SOFT),
                label("Desc", "", 180, 0, 150, 40, 24, RED),
            ]}


def rules_panel():
    """The dividend pool's rules panel over the window: a title, three questions and answers
    (the seven texts under "Texts", in order), and its own close button."""
    texts = [label("Text0", "", 0, 250, 440, 50, 36, WHITE)]
    for i in range(3):
        y = 160 - i * 150
        texts.append(label(f"Text{2 * i + 1}", "", 0, y, 500, 40, 30, RED))
        texts.append(label(f"Text{2 * i + 2}", "", 0, y - 60, 500, 80, 24, DARK, wrap=True))
    return {"name": "BonusDetailObj", "active": False, "rect": place(0, -20, 580, 700),
            "image": {"sprite": "panel_window"},
            "components": [closes_on_back("BonusDetailCloseBtn")],
            "children": [{"name": "Header", "rect": place(0, 250, 440, 80),
                          "image": {"sprite": "panel_header", "raycastTarget": False}},
                         {"name": "Texts", "rect": FILL, "children": texts},
                         {"name": "BonusDetailCloseBtn", "rect": place(0, -270, 240, 80),
                "image": {"sprite": "btn_green"}, "button": {},
                "children": [label("Label", "知道了", 0, 2, 200, 60, 32, WHITE)]}]}


def activity_windows(w):
    """The activity windows, built from the shared pieces of windows.py (the module `w`), whose
    table of component fields they join."""
    w.FIELDS.update(FIELDS)
    return [
        w.Window("ui_levelupreward", "LevelUpRewardView", "等级奖励", [
            label("Level1", "Lv.1", -200, TOP - 95, 120, 50, 36, RED),
            bar("Exp", 30, TOP - 95, 300),
            {"name": "Badge", "rect": place(210, TOP - 95, 56, 56),
             "image": {"sprite": "level_badge", "raycastTarget": False},
             "children": [label("Level2", "1", 0, 0, 56, 44, 26, WHITE)]},
            picture("Obj1", "icon_redpocket", -235, TOP - 150, 44, 44),
            label("Text", "", 0, TOP - 150, 400, 40, 26, SOFT),
            picture("Obj2", "icon_cash", 235, TOP - 150, 44, 44),
            scroll_list("List", 0, -85, 560, 520,
                        [levelup_row(i) for i in range(LEVELUP_ROWS)]),
        ], refs={"Level2": "Badge/Level2", "Items": "List/Content/*"}, height=HEIGHT),

        w.Window("ui_handbook", "HandBookView", "图鉴", [
            {"name": "EveryDayObj", "rect": place(0, TOP - 130, 560, 130),
             "image": {"sprite": "panel_row", "raycastTarget": False},
             "children": [
                 picture("CircleBg", "circle_bg", -200, 0, 110, 110),
                 picture("CircleMonster", "hero_72", -200, 0, 84, 84),
                 label("Title", "每日分红", -20, 30, 180, 40, 28, SOFT),
                 label("EveryDayMoney", "", -20, -20, 180, 50, 36, RED),
                 {"name": "BonusBtn", "rect": place(180, 0, 150, 64),
                  "image": {"sprite": "btn_orange"}, "button": {},
                  "children": [label("Label", "分红池", 0, 2, 130, 50, 28, WHITE)]}]},
            bar("Slider", -50, TOP - 215, 380, fill="bar_fill_orange"),
            label("ProgressRate", "", 205, TOP - 215, 120, 36, 26, RED),
            label("Desc", "", 0, TOP - 255, 520, 36, 24, SOFT),
            # The list's background; in audit mode it grows over the hidden part above it.
            {"name": "BgRect", "rect": place(0, -140, 580, 440),
             "image": {"sprite": "panel_white", "color": "#F6E7CFFF"},
             "children": [scroll_list("ScrollRect", 0, 0, 0, 0, [], color="#00000000")
                          | {"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "size": [-20, -20]}},
                          # The row template stays outside the list, which is emptied on entry.
                          handbook_row()]},
        ], refs={"ScrollRect": "BgRect/ScrollRect", "Grid": "BgRect/ScrollRect/Content",
                 "MainHandbook": "BgRect/MainHandbook",
                 "CircleBg": "EveryDayObj/CircleBg",
                 "CircleMonster": "EveryDayObj/CircleMonster", "Title": "EveryDayObj/Title",
                 "EveryDayMoney": "EveryDayObj/EveryDayMoney",
                 "BonusBtn": "EveryDayObj/BonusBtn"}, height=HEIGHT),

        w.Window("ui_pig", "PigView", "存钱罐", [
            w.icon("PigImage", "icon_pig_3", y=120, scale=2),
            label("Lv", "Lv.1", 0, 10, 200, 50, 36, RED),
            {"name": "Bar", "rect": place(0, -45, 420, 32),
             "children": [bar("Slider", 0, 0, 420, 32)]},
            label("DescCost", "", 0, -95, 500, 40, 28),
            label("DescGetMoney", "", 0, -140, 500, 40, 26, SOFT),
            w.video_button("FeedBtn", "喂养", y=-225),
        ], refs={"Slider": "Bar/Slider", "FillObj": "Bar/Slider/Fill"}),

        w.Window("ui_auditUsercenter", "UserCenterView", "个人中心", [
            picture("Head", "icon_user", 0, 150, 120, 120),
            label("Name", "", 0, 60, 400, 50, 34),
            label("Id", "", 0, 15, 400, 40, 26, SOFT),
            label("MusicLabel", "音乐", -120, -80, 160, 50, 32, align="MiddleLeft"),
            switch("MusicToggle", 150, -80, "icon_music_on", "icon_music_off"),
            label("EffectLabel", "音效", -120, -170, 160, 50, 32, align="MiddleLeft"),
            switch("EffectToggle", 150, -170, "icon_sound_on", "icon_sound_off"),
        ], refs={"MusicOn": "MusicToggle/On", "MusicOff": "MusicToggle/Off",
                 "EffectOn": "EffectToggle/On", "EffectOff": "EffectToggle/Off"}),

        w.Window("ui_bonus", "BonusView", "分红池", [
            label("LastIncomeCaption", "昨日分红总额", -140, TOP - 100, 240, 40, 26, SOFT),
            label("LastIncome", "", -140, TOP - 150, 260, 56, 40, RED),
            label("AverageCaption", "每栋楼分红", 150, TOP - 100, 240, 40, 26, SOFT),
            label("LastIncomeAverage", "", 150, TOP - 150, 260, 56, 40, RED),
            label("ListCaption", "最新获得分红楼的玩家", -30, TOP - 200, 400, 40, 28),
            {"name": "BonusDetailBtn", "rect": place(215, TOP - 200, 110, 48),
             "image": {"sprite": "", "color": "#00000000"}, "button": {},
             "children": [picture("Icon", "icon_question", -30, 0, 40, 40),
                          label("Label", "规则", 18, 0, 60, 40, 26, SOFT)]},
            scroll_list("Holders", 0, -35, 540, 5 * HOLDER_ROW_HEIGHT + 8, [holder_row()]),
            # Shown instead of the rows when no holder is listed.
            label("EmptyTip", "", 0, -35, 500, 40, 26, SOFT)
            | {"active": False,
               "components": [{"type": "UILocalize", "fields": {"LanguageKey": "bouns_empty"}}]},
            label("SliderCaption", "存钱罐", -225, -245, 90, 40, 26, SOFT),
            {"name": "LevelBadge", "rect": place(-160, -245, 44, 44),
             "image": {"sprite": "level_badge", "raycastTarget": False},
             "children": [label("SliderLv", "1", 0, 0, 44, 40, 24, WHITE)]},
            bar("Slider", 30, -245, 300),
            w.button("FeedButton", "去喂养", y=-315, color="orange"),
            rules_panel(),
        ], refs={"Grid": "Holders/Content", "TodayCanBonusPlayer": "Holders/Content/TodayCanBonusPlayer",
                 "SliderLv": "LevelBadge/SliderLv",
                 "BonusDetailCloseBtn": "BonusDetailObj/BonusDetailCloseBtn",
                 "BonusDetailTexts": "BonusDetailObj/Texts/*"},
            close="CloseButton", height=HEIGHT),
    ]


# The scene references each activity window component takes.
FIELDS = {
    "LevelUpRewardView": ["Level1", "Level2", "Exp", "Items", "CloseBtn", "Text", "Obj1", "Obj2",
                          "List"],
    "HandBookView": ["BgRect", "BonusBtn", "CloseBtn", "MainHandbook", "Grid", "CircleBg",
                     "CircleMonster", "ScrollRect", "ProgressRate", "Slider", "Desc",
                     "EveryDayMoney", "Title", "EveryDayObj"],
    "PigView": ["FeedBtn", "CloseBtn", "DescGetMoney", "Lv", "DescCost", "Slider", "PigImage",
                "FillObj"],
    "UserCenterView": ["CloseBtn", "Name", "Id", "MusicToggle", "MusicOn", "MusicOff",
                       "EffectToggle", "EffectOn", "EffectOff"],
    "BonusView": ["CloseButton", "FeedButton", "BonusDetailBtn", "BonusDetailCloseBtn",
                  "LastIncome", "LastIncomeAverage", "Grid", "TodayCanBonusPlayer",
                  "BonusDetailObj", "BonusDetailTexts", "Slider", "SliderLv", "EmptyTip"],
}
