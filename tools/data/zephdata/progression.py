"""The player experience curve with its level rewards, and the piggy-bank levels."""

from . import icons
from .rewards import Reward, box, energy, kind_number, money
from .schema import record

PLAYER_LEVELS = 100

# LevelUpRewardType numbers.
LEVEL_UP_KIND = {Reward.MONEY: 1, Reward.ENERGY: 3, Reward.BOX: 5}


def level_up_exp(level):
    """Experience to leave a level: 30 at level 1, about 150 at level 5, 31 000 at level 100.
    A steady player earns about 300 in the first ten minutes (merges, new top heroes, rewards)."""
    return 30 + 20 * (level - 1) + 3 * (level - 1) ** 2


def level_reward(level):
    """Every level from 2 on pays: a box every fifth level, energy at levels ending in 3 or 8,
    money (below the ad-only limit) otherwise. Level 1, where every player starts, pays nothing."""
    if level == 1:
        return None
    if level % 5 == 0:
        return box(1 + level // 25)
    if level % 5 == 3:
        return energy(10 + level // 5)
    return money(min(490, 100 + 10 * level))


def level_up_table(audit):
    rows = []
    for level in range(1, PLAYER_LEVELS + 1):
        reward = level_reward(level)
        kind = kind_number(LEVEL_UP_KIND, reward, audit) if reward else 0
        rows.append(record("LevelUp", Level=level, LevelUpExp=level_up_exp(level),
                           LevelUpRewardType=kind,
                           LevelUpRewardCount=reward.count if reward else 0,
                           LevelUpAddExp=5 + level // 2 if reward else 0))
    return rows


def level_up_reward_table(audit):
    """The rewards as the audit-mode red point lists them: one per rewarding level."""
    rows = []
    for level in range(1, PLAYER_LEVELS + 1):
        reward = level_reward(level)
        if reward:
            rows.append(record("LevelUpReward", Level=level, Name=reward.name(audit),
                               Icon=icons.level_up(min(10, (level - 1) // 10 + 1)),
                               LevelUpRewardCount=float(reward.count)))
    return rows


PIG_LEVELS = [
    # (advertisement coins to fill the level, coins one feed takes)
    (5, 1), (10, 2), (15, 2), (20, 3), (30, 3), (40, 4), (50, 4), (60, 5), (80, 5), (100, 5),
]


def pig_level_table():
    return [
        record("PigLevel", level=level, needAdCoin=need, costAdCoin=cost,
               pigIcon=icons.pig(level), money=1000 * level)
        for level, (need, cost) in enumerate(PIG_LEVELS, start=1)
    ]
