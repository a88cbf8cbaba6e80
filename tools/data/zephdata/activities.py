"""Tasks, seven-day goals, sign-in, online-time rewards and the roulette."""

from . import icons
from .rewards import AD_ONLY_MONEY, Reward, box, energy, kind_number, money
from .schema import record

# Reward kind numbers of the task, sign-in and roulette tables (audit money replaces money).
TASK_KIND = {Reward.MONEY: 1, Reward.ENERGY: 2, Reward.BOX: 3}
SIGN_KIND = {Reward.MONEY: 1, Reward.ENERGY: 2, Reward.BOX: 3}
ROULETTE_KIND = {Reward.ENERGY: 1, Reward.MONEY: 2, Reward.BOX: 3}

# Counted events (ETaskType).
(ENERGY_BY_AD, TOTAL_AD, ROULETTE, MERGE, SIGN, KILL, TOP_LEVEL, TOTAL_MONEY, DAILY,
 BUY) = range(1, 11)
DAILY_TAB, ACHIEVEMENT_TAB, BONUS_TAB = 1, 2, 3

# (id, event, target, description, reward, window opened by the go button)
DAILY_TASKS = [
    ("1001", MERGE, 30, "合成30次英雄", money(200), ""),
    ("1002", BUY, 30, "购买30个英雄", energy(10), ""),
    ("1003", KILL, 150, "击败150个敌人", money(200), ""),
    ("1004", TOTAL_AD, 5, "观看5次视频", box(1), ""),
    ("1005", ROULETTE, 3, "参与3次抽奖", energy(10), "ui_roulette"),
    ("1006", SIGN, 1, "完成每日签到", money(100), "ui_sign"),
    ("1007", ENERGY_BY_AD, 2, "观看视频领取2次体力", energy(15), ""),
    ("1008", DAILY, 5, "完成5个每日任务", money(300), "ui_task"),
]

# Achievement chains: (first id, event, targets, description with {} for the target, rewards).
ACHIEVEMENTS = [
    (2001, TOP_LEVEL, [5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70], "英雄达到{}级",
     lambda step: money(min(490, 150 + 50 * step))),
    (2101, MERGE, [50, 200, 500, 1000, 2000, 5000], "累计合成{}次",
     lambda step: energy(10 * (step + 1))),
    (2201, KILL, [500, 2000, 5000, 10000, 20000, 50000], "累计击败{}个敌人",
     lambda step: box(1 + step)),
    (2301, TOTAL_MONEY, [5000, 20000, 50000, 100000, 200000], "累计获得{}金币",
     lambda step: box(1 + step)),
    (2401, TOTAL_AD, [10, 30, 60, 100, 200], "累计观看{}次视频",
     lambda step: money(min(490, 200 + 50 * step))),
]

BONUS_TASKS = [
    ("3001", TOTAL_AD, 20, "观看20次视频", money(AD_ONLY_MONEY), ""),
    ("3002", BUY, 200, "购买200个英雄", box(2), ""),
    ("3003", ROULETTE, 20, "参与20次抽奖", energy(30), "ui_roulette"),
]


def _task(task_id, pre, tab, event, target, desc, reward, window, sort, audit):
    return record("Task", taskId=task_id, preTaskId=pre, tabType=tab, taskType=event,
                  needCount=target, desc=desc, rewardType=kind_number(TASK_KIND, reward, audit),
                  rewardCount=reward.count, rewardIcon=reward.icon(audit),
                  rewardName=reward.name(audit), window=window, sort=sort)


def task_table(audit):
    rows = [_task(task_id, "", DAILY_TAB, event, target, desc, reward, window, 10 * (i + 1), audit)
            for i, (task_id, event, target, desc, reward, window) in enumerate(DAILY_TASKS)]
    for first, event, targets, desc, reward_of in ACHIEVEMENTS:
        # Each step needs the previous one claimed; the later step sorts higher, so the window
        # shows the next step of the chain.
        for step, target in enumerate(targets):
            pre = str(first + step - 1) if step else ""
            rows.append(_task(str(first + step), pre, ACHIEVEMENT_TAB, event, target,
                              desc.format(target), reward_of(step), "", first + step, audit))
    if not audit:  # the bonus tab is hidden in audit mode
        rows += [_task(task_id, "", BONUS_TAB, event, target, desc, reward, window, 10 * (i + 1),
                       audit)
                 for i, (task_id, event, target, desc, reward, window) in enumerate(BONUS_TASKS)]
    return rows


# Seven-day goal kinds (SevenGoalType).
AD, TOP_HERO, ROULETTE_SPIN, RED_BAG, SIGN_IN, COMPOSE, ENEMY, NEW_TOP, TURNTABLE = (
    1, 2, 4, 5, 6, 7, 8, 9, 10)
GOAL_TEXT = {
    AD: ("观看x次视频", icons.AD_COIN),
    TOP_HERO: ("英雄最高达到x级", icons.level_up(2)),
    ROULETTE_SPIN: ("参与x次抽奖", icons.COIN),
    RED_BAG: ("领取x个格子红包", icons.RED_POCKET),
    SIGN_IN: ("签到x次", icons.ENERGY),
    COMPOSE: ("合成x次英雄", icons.BOX),
    ENEMY: ("击败x个敌人", icons.level_up(3)),
    NEW_TOP: ("解锁x个新英雄", icons.level_up(1)),
    TURNTABLE: ("幸运转盘抽奖x次", icons.PHONE),
}
# Per day: (kind, target, coins outside audit mode, audit-mode reward). Every goal scores 5, so
# the week holds 105 points against the 100 of the cash milestone.
SEVEN_DAYS = [
    [(SIGN_IN, 1, 200, money(200)), (COMPOSE, 20, 300, energy(10)), (ENEMY, 100, 300, box(1))],
    [(SIGN_IN, 1, 200, money(200)), (TOP_HERO, 8, 400, energy(15)),
     (ROULETTE_SPIN, 3, 300, box(1))],
    [(SIGN_IN, 1, 200, money(250)), (AD, 3, 400, energy(15)), (RED_BAG, 3, 300, box(1))],
    [(SIGN_IN, 1, 250, money(250)), (COMPOSE, 50, 400, energy(20)), (NEW_TOP, 2, 400, box(2))],
    [(SIGN_IN, 1, 250, money(300)), (TOP_HERO, 12, 450, energy(20)), (ENEMY, 300, 400, box(2))],
    [(SIGN_IN, 1, 300, money(300)), (ROULETTE_SPIN, 5, 400, energy(25)),
     (TURNTABLE, 3, 450, box(2))],
    [(SIGN_IN, 1, 300, money(400)), (TOP_HERO, 15, 490, energy(30)), (AD, 5, 490, box(3))],
]
# Audit mode has no turntable and drops no red bags: those goals become merge and battle goals.
AUDIT_GOALS = {TURNTABLE: (COMPOSE, 60), RED_BAG: (ENEMY, 200)}
GOAL_SCORE = 5
SEVEN_REWARD_KIND = {Reward.ENERGY: 2, Reward.BOX: 3, Reward.MONEY: 4}


def seven_goal_table(audit):
    rows = []
    for day, goals in enumerate(SEVEN_DAYS, start=1):
        for kind, target, coins, audit_reward in goals:
            if audit and kind in AUDIT_GOALS:
                kind, target = AUDIT_GOALS[kind]
            desc, icon = GOAL_TEXT[kind]
            # Audit mode names the row's reward beside its icon, so the icon is the reward's.
            if audit:
                icon = audit_reward.icon(True)
            rows.append(record(
                "SevenGoal", day=day, type=kind, desc=desc, icon=icon, maxProgress=target,
                score=GOAL_SCORE, rewardtype=SEVEN_REWARD_KIND[audit_reward.kind],
                rewardName=audit_reward.name(True),
                money=audit_reward.count if audit else coins))
    return rows


# The seven days of the sign-in cycle; the last day's red pocket needs a video.
SIGN_DAYS = [money(200), energy(20), money(300), box(2), money(400), energy(30), money(1000)]


def sign_table(audit):
    return [record("Sign", day=day, rewardType=kind_number(SIGN_KIND, reward, audit),
                   rewardCount=reward.count, rewardIcon=reward.icon(audit))
            for day, reward in enumerate(SIGN_DAYS, start=1)]


# Online minutes of the day and their rewards (money or energy only).
ONLINE_MILESTONES = [(5, money(100)), (15, energy(10)), (30, money(200)), (60, energy(20))]


def sign_online_reward_table(audit):
    return [record("SignOnlineReward", min=minutes, rewardType=SIGN_KIND[reward.kind],
                   rewardCount=reward.count, rewardIcon=reward.icon(audit))
            for minutes, reward in ONLINE_MILESTONES]


def online_reward_table():
    """The repeating online-time reward of the audit-mode main screen: coins every 5 minutes."""
    return [record("OnlineReward", id=1, seconds=300, rewardType=1, rewardCount=200)]


# The eight wheel slots: (reward, weight, 1 when the energy prize needs a video). Weights sum to
# 100, so small prizes come three times in four.
WHEEL = [
    (energy(10), 25, 0), (money(50), 20, 0), (box(1), 15, 0), (energy(20), 12, 1),
    (money(150), 12, 0), (box(2), 8, 0), (energy(50), 5, 1), (money(490), 3, 0),
]


def roulette_table(audit):
    return [record("Roulette", index=slot, rewardType=kind_number(ROULETTE_KIND, reward, audit),
                   count=reward.count, rewardName=reward.label(audit), icon=reward.icon(audit),
                   weight=weight, ad=ad)
            for slot, (reward, weight, ad) in enumerate(WHEEL)]
