"""The cash-out windows: "ui_withdraw" (the fixed options, the ad-coin cost, the records and
notice panels) and "ui_withDrawVideo" (the daily-benefit bars and the free-energy button). They
use the shared frame and pieces of windows.py (passed in as `w`) and the free-placed pieces of
activity_windows.py.

Positions are offsets from the panel's centre, as for the shared pieces.
"""
from activity_windows import (DARK, FILL, HEIGHT, RED, SOFT, TOP, WHITE, bar, label, picture,
                              place, scroll_list)
from activity_windows import overlay as panel_overlay

# An option tile of the cash-out window (WithDrawView lays them out three a row, 140 apart).
OPTION_SIZE = (164, 124)
# A record row of the records panel (WithDrawView's kRecordRowHeight).
RECORD_ROW_HEIGHT = 64
# A target row of the daily-benefits window (DailyBenefitsView's kRowHeight).
TARGET_ROW_HEIGHT = 150

NOTICE = [
    "1、提现从金币余额中扣除，10000金币可提现1元。",
    "2、每次提现消耗视频币，观看视频即可获得视频币。",
    "3、档位按顺序解锁，前一档位提现完成后才能提现下一档位。",
    "4、提现前需绑定微信，款项将在1-3个工作日内到账。",
]


def option_tile():
    """The template of one cash-out option: its amount, the withdrawals left, and the frame
    shown while it is selected."""
    width, height = OPTION_SIZE
    return {"name": "WithDrawToggle", "active": False, "rect": place(0, 0, width, height),
            "image": {"sprite": "panel_row"}, "button": {},
            "components": [{"type": "WithDrawToggle", "refs": {
                "Button": ".", "Active": "./Active", "Amount": "./Amount",
                "LeftCount": "./LeftCount"}}],
            "children": [
                {"name": "Active", "active": False, "rect": FILL,
                 "image": {"sprite": "cell_outline", "color": "#F39A2BFF",
                           "raycastTarget": False}},
                label("Amount", "", 0, 16, width - 20, 56, 40, RED),
                label("LeftCount", "", 0, -36, width - 20, 34, 22, SOFT),
            ]}


def record_row():
    """The template of one row of the records panel: when, and the amount."""
    return {"name": "RecordItem", "active": False, "rect": place(0, 0, 480, RECORD_ROW_HEIGHT - 8),
            "image": {"sprite": "panel_row", "raycastTarget": False},
            "components": [{"type": "WithDrawRecordItem", "refs": {
                "Time": "./Time", "Amount": "./Amount"}}],
            "children": [
                label("Time", "", -70, 0, 300, 40, 24, DARK, align="MiddleLeft"),
                label("Amount", "", 160, 0, 130, 40, 28, RED, align="MiddleRight"),
            ]}


def overlay(name, title, children, close, close_label="知道了"):
    """A panel over the window with a ribbon title and its own green close button."""
    button = {"name": close, "rect": place(0, -250, 240, 80),
              "image": {"sprite": "btn_green"}, "button": {},
              "children": [label("Label", close_label, 0, 2, 200, 60, 32, WHITE)]}
    return panel_overlay(name, title, children, button, place(0, -5, 560, 630), header_y=300,
                         title_y=6, title_size=36)


def records_panel():
    """The records panel: the newest cash-outs first, or a note when there is none."""
    return overlay("RecordGameObject", "提现记录", [
        scroll_list("RecordList", 0, 20, 520, 430, []),
        label("RecordEmpty", "暂无提现记录", 0, 20, 400, 50, 28, SOFT),
        record_row(),
    ], "CloseRecordButton")


def notice_panel():
    """The notice panel: how cash-outs work."""
    lines = [label(f"Line{i}", text, 0, 170 - i * 105, 480, 90, 26, DARK, align="MiddleLeft",
                   wrap=True) for i, text in enumerate(NOTICE)]
    return overlay("NoticeGameObject", "提现说明", lines, "CloseNoticeButton")


def text_button(name, value, x, y):
    """A quiet text button."""
    return {"name": name, "rect": place(x, y, 200, 56),
            "image": {"sprite": "", "color": "#00000000"}, "button": {},
            "children": [label("Label", value, 0, 0, 200, 56, 28, SOFT)]}


def target_row(w):
    """The template of one daily-benefit target: its amount, its bar with the caption under it,
    and its withdraw button (audit mode pays coins: a coin, and a take button)."""
    return {"name": "ItemObj", "active": False, "rect": place(0, 0, 520, TARGET_ROW_HEIGHT - 12),
            "image": {"sprite": "panel_row", "raycastTarget": False},
            "components": [{"type": "DailyBenefitsItem", "refs": {
                "withDrawBtn": "./withDrawBtn", "progressSlider": "./Bar",
                "priceText": "./priceText", "showProgressText": "./showProgressText",
                "FilObj": "./Bar/Fill"}}],
            "children": [
                w.audit_picture(picture("Icon", "icon_redpocket", -218, 0, 56, 56),
                                "icon_coin"),
                label("priceText", "", -130, 30, 120, 50, 36, RED, align="MiddleLeft"),
                bar("Bar", -30, -14, 300, 26),
                label("showProgressText", "", -30, -48, 300, 30, 20, SOFT),
                {"name": "withDrawBtn", "rect": place(190, 0, 120, 64),
                 "image": {"sprite": "btn_orange"}, "button": {},
                 "children": [w.localized(label("Label", "提现", 0, 2, 100, 50, 28, WHITE),
                                          "withdrawvideo_take")]},
            ]}


def cashout_windows(w):
    """The cash-out windows, built from the shared pieces of windows.py (the module `w`), whose
    table of component fields they join."""
    w.FIELDS.update(FIELDS)
    return [
        w.Window("ui_withdraw", "WithDrawView", "提现", [
            {"name": "Balance", "rect": place(0, TOP - 125, 560, 120),
             "image": {"sprite": "panel_row", "raycastTarget": False},
             "children": [
                 picture("Icon", "icon_coin", -220, 0, 72, 72),
                 label("Caption", "我的金币", -50, 26, 240, 36, 24, SOFT, align="MiddleLeft"),
                 label("Money", "0", -50, -16, 260, 56, 44, RED, align="MiddleLeft"),
                 label("CurrentMoney", "", 175, -16, 180, 44, 28, DARK, align="MiddleRight"),
             ]},
            label("ChooseCaption", "选择提现金额", 0, TOP - 215, 300, 40, 28),
            {"name": "Content", "rect": {"position": [0, TOP - 240], "size": [540, 280],
                                         "pivot": [0.5, 1]}},
            option_tile(),
            label("LimitAdTxt", "", 0, -168, 520, 40, 26, DARK),
            label("NeedCaption", "本次消耗", -170, -208, 130, 40, 24, SOFT, align="MiddleRight"),
            picture("AdCoinIcon", "icon_adcoin", -80, -208, 40, 40),
            label("NeedAdTxt", "0", -20, -208, 80, 40, 30, RED, align="MiddleLeft"),
            label("MyAdTxt", "", 150, -208, 220, 40, 24, SOFT),
            w.button("GetMoneyBtn", "立即提现", y=-270, color="orange"),
            text_button("RecordButton", "提现记录", -170, -352),
            text_button("NoticeButton", "提现说明", 170, -352),
            records_panel(),
            notice_panel(),
        ], refs={"Money": "Balance/Money", "CurrentMoney": "Balance/CurrentMoney",
                 "RecordContent": "RecordGameObject/RecordList/Content",
                 "RecordItemObject": "RecordGameObject/RecordItem",
                 "RecordEmpty": "RecordGameObject/RecordEmpty",
                 "CloseRecordButton": "RecordGameObject/CloseRecordButton",
                 "CloseNoticeButton": "NoticeGameObject/CloseNoticeButton",
                 "WithDrawGameObject": "WithDrawToggle"},
            close="CloseButton", height=HEIGHT),

        w.Window("ui_withDrawVideo", "DailyBenefitsView", "每日福利", [
            w.localized(label("Caption", "看视频涨进度，进度满即可提现", 0, TOP - 100, 520, 44,
                              28), "withdrawvideo_caption"),
            scroll_list("List", 0, 10, 560, 3 * TARGET_ROW_HEIGHT + 30, []),
            target_row(w),
            w.button_pair((w.video_button, "watchAdsBtn", "看视频", "green"),
                          (w.button, "achieveTiliBtn", "免费体力", "orange"), y=-290),
        ], refs={"Scroll": "List", "Grid": "List/Content"}, close="closeBtn", height=HEIGHT),
    ]


# The scene references each cash-out window component takes.
FIELDS = {
    "WithDrawView": ["CloseButton", "RecordButton", "CloseRecordButton", "NoticeButton",
                     "CloseNoticeButton", "GetMoneyBtn", "Money", "CurrentMoney", "LimitAdTxt",
                     "MyAdTxt", "NeedAdTxt", "WithDrawGameObject", "Content", "RecordGameObject",
                     "NoticeGameObject", "RecordContent", "RecordItemObject", "RecordEmpty"],
    "DailyBenefitsView": ["achieveTiliBtn", "watchAdsBtn", "closeBtn", "Grid", "ItemObj",
                          "Scroll"],
}
