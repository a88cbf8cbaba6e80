"""The win-a-phone turntable: settings, the prize pool in rounds, and the notices.

Prize kinds are the slots 0 to 7 in kind order 1 to 8. Round 1 is generous and limited, so a
new player collects chips quickly and moves on; round 2 is leaner; round 3, the last, never
advances and pays mostly small cash chips. Each round holds a cash record, the prize of a spin
when nothing else is eligible. In audit mode the turntable is switched off.
"""

from .schema import record

PHONE_1, JD_50, JD_100, MONEY, HF_50, HF_100, AIR, PHONE_2 = range(1, 9)
KIND_NAMES = {
    PHONE_1: "旗舰手机碎片", JD_50: "50元购物卡碎片", JD_100: "100元购物卡碎片", MONEY: "现金碎片",
    HF_50: "50元话费碎片", HF_100: "100元话费碎片", AIR: "空气净化器碎片", PHONE_2: "折叠手机碎片",
}
# Per round, per kind in slot order: (chips, weight, draws allowed in the round; -1 no limit).
ROUNDS = [
    [(10, 10, 2), (10, 15, 2), (8, 12, 2), (10, 20, -1), (10, 15, 2), (8, 12, 2), (6, 8, 2),
     (5, 8, 2)],
    [(5, 8, 3), (6, 15, 3), (4, 10, 3), (5, 25, -1), (6, 15, 3), (4, 10, 3), (3, 7, 3),
     (3, 10, 3)],
    [(1, 5, -1), (2, 12, -1), (1, 8, -1), (2, 40, -1), (2, 12, -1), (1, 8, -1), (1, 5, -1),
     (1, 10, -1)],
]
CHIP_CAP = 100
# Phone chips of the daily chip sign-in, one entry per sign-in day.
SIGN_CHIPS = "5,5,5,5,5,5,10"


def misc_table(audit):
    return [record("WinPhoneMisc", openFunction=not audit, addTurnCountStartLevel=5,
                   startTime="2026-12-01 00:00:00", endTime="2027-12-31 23:59:59",
                   huaWeiChipMax=CHIP_CAP, RMBChipMax=CHIP_CAP, signPhoneChipStr=SIGN_CHIPS)]


def turntable_table():
    rows = []
    for round_number, prizes in enumerate(ROUNDS, start=1):
        for slot, (chips, weight, draws) in enumerate(prizes):
            kind = slot + 1
            rows.append(record("WinPhoneTurntableRewards", round=round_number, rewardIndex=slot,
                               rewardType=kind, rewardName=KIND_NAMES[kind], count=chips,
                               weight=weight, maxDrawCount=draws))
    return rows


NOTICES = [
    ("恭喜玩家集齐旗舰手机碎片，成功兑换旗舰手机", 5),
    ("恭喜玩家集齐100元话费碎片，话费已到账", 20),
    ("恭喜玩家集齐50元购物卡碎片，购物卡已发放", 25),
    ("恭喜玩家集齐空气净化器碎片，奖品已寄出", 10),
    ("恭喜玩家集齐折叠手机碎片，成功兑换折叠手机", 5),
    ("每天首次抽奖免费，坚持参与更容易集齐碎片", 35),
]


def notice_table():
    return [record("WinPhoneNoticeConfig", id=number, desc=text, prob=weight)
            for number, (text, weight) in enumerate(NOTICES, start=1)]
