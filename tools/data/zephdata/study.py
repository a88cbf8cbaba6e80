"""The shop (coins for energy and boxes, coins after a video) and the timed study items."""

from . import icons
from .rewards import Reward, box, energy, kind_number, money
from .schema import record

ENERGY, BOX, MONEY_AFTER_VIDEO = 2, 3, 4

# (award kind, amount, price in coins, needs a video, daily limit)
SHOP_ITEMS = [
    (ENERGY, 10, 400, 0, 5), (ENERGY, 20, 750, 0, 5), (ENERGY, 40, 1400, 0, 3),
    (ENERGY, 80, 2600, 0, 2),
    (BOX, 1, 600, 0, 5), (BOX, 2, 1100, 0, 3), (BOX, 4, 2000, 0, 2), (BOX, 8, 3800, 0, 1),
    (MONEY_AFTER_VIDEO, 50, 0, 1, 3), (MONEY_AFTER_VIDEO, 100, 0, 1, 3),
    (MONEY_AFTER_VIDEO, 150, 0, 1, 2), (MONEY_AFTER_VIDEO, 200, 0, 1, 1),
]
SHOP_NAME = {ENERGY: "体力x{}", BOX: "礼盒x{}", MONEY_AFTER_VIDEO: "看视频得{}金币"}
# Each exchange shows the picture of what it gives.
SHOP_ICON = {ENERGY: icons.ENERGY, BOX: icons.BOX, MONEY_AFTER_VIDEO: icons.COIN}


def shop_table():
    return [record("Shop", TechID=number, Desc=SHOP_NAME[kind].format(amount),
                   IconName=SHOP_ICON[kind], PerNeedTime=price, AwardType=kind,
                   AwardCount=float(amount), LookAdvertising=video, WatchCount=limit,
                   ResourcesPicture="")
            for number, (kind, amount, price, video, limit) in enumerate(SHOP_ITEMS, start=1)]


# (name, study seconds, reward, needs a video, studies a day): longer studies pay more.
STUDIES = [
    ("基础训练", 60, money(50), 0, 5), ("体能训练", 120, energy(5), 0, 5),
    ("剑术研习", 300, money(100), 0, 4), ("弓术研习", 300, energy(10), 0, 4),
    ("法术研习", 600, box(1), 0, 3), ("阵法推演", 900, money(200), 1, 3),
    ("兵法研读", 1200, energy(20), 1, 3), ("锻造工艺", 1800, box(2), 1, 2),
    ("炼金秘术", 2700, money(300), 1, 2), ("星象观测", 3600, energy(30), 1, 2),
    ("古籍破译", 5400, box(3), 1, 1), ("天命推演", 7200, money(490), 1, 1),
]
STUDY_KIND = {Reward.MONEY: 1, Reward.ENERGY: 2, Reward.BOX: 3}


def technology_table(audit):
    rows = []
    for number, (name, seconds, reward, video, limit) in enumerate(STUDIES, start=1):
        rows.append(record("Technology", TechID=number, Desc=name, IconName=icons.study(number),
                           PerNeedTime=seconds, AwardType=kind_number(STUDY_KIND, reward, audit),
                           AwardCount=float(reward.count),
                           LookAdvertising=video, WatchCount=limit,
                           ResourcesPicture=reward.icon(audit)))
    return rows
