"""Cash-out options, the daily-benefit targets, the new-player steps, the seven-day cash
milestone and the dividend pool figures. Amounts are yuan; 10 000 coins make one yuan.

Audit mode hides every cash feature; its copies of these tables keep the layout but disable
the options, so no path can pay cash there.
"""

from .schema import record

# (id, yuan, advertisement coins per use, uses; -1 a one-time option). Options unlock in order.
WITHDRAW_OPTIONS = [
    (1, 0.3, "3", -1),
    (2, 1.0, "10,15,20", 3),
    (3, 5.0, "30,40", 2),
    (4, 10.0, "60", 1),
    (5, 20.0, "100", 1),
    (6, 50.0, "150", 1),
]


def withdraw_table(audit):
    return [
        record("WithDraw", id=option, amount=yuan, costAdCoin=costs,
               maxCount=0 if audit else uses)
        for option, yuan, costs, uses in WITHDRAW_OPTIONS
    ]


def withdraw_new_player_table():
    # (step, unlock level, yuan, progress per video from, to, coins)
    steps = [(1, 1, 0.3, 0.2, 0.4, 3000), (2, 5, 0.5, 0.1, 0.2, 5000),
             (3, 10, 1.0, 0.05, 0.1, 10000)]
    return [
        record("WithDrawNewPlayer", id=step, unlockLevel=level, amount=yuan, randomRatioMin=low,
               randomRatioMax=high, withDrawCoin=coins)
        for step, level, yuan, low, high, coins in steps
    ]


def withdraw_video_table(audit):
    """Daily-benefit bars: each video fills every bar by a random step (about 7, 15 and 30
    videos to fill them)."""
    targets = [(1, 0.3, 0.10, 0.20, 1), (2, 0.5, 0.05, 0.08, 2), (3, 1.0, 0.02, 0.05, 3)]
    return [
        record("WithDrawVideo", id=target, amount=yuan, randomRatioMin=low, randomRatioMax=high,
               number=0 if audit else uses)
        for target, yuan, low, high, uses in targets
    ]


def seven_goal_withdraw_table():
    """The seven-day cash milestone: 100 points, about all the goals of the week."""
    return [record("SevenGoalWithDrawItem", id=1, maxProgress=100, amount=5.0, actualAmount=5.0)]


BONUS_OPEN_DATE = "2026-12-01"
BONUS_DAYS = 3 * 366


def _wobble(day, salt):
    """A repeatable value in [0, 1) for a day, so the daily figures vary without a seed."""
    value = (day * 2654435761 + salt * 40503) % 4294967296
    return ((value ^ (value >> 13)) * 1274126177 % 4294967296) / 4294967296


def bonus_table():
    rows = []
    total = 0.0
    for day in range(1, BONUS_DAYS + 1):
        holders = 2000 + 35 * day
        each = round(0.8 + 0.8 * _wobble(day, 1), 2)
        income = round(holders * each * (1.15 + 0.1 * _wobble(day, 2)), 2)
        total = round(total + income, 2)
        rows.append(record("Bonus", day=day, dailyEachOneBonus=each, baseBonusPeopleCount=holders,
                           newlyAddBonusPeopleCount=2 + int(4 * _wobble(day, 3)),
                           todayAdIncome=income, totalAdIncome=total))
    return rows
