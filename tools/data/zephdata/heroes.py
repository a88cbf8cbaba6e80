"""The hero table: 72 merge tiers in four families of 18 (animals, people, fantasy, cosmos).

Damage per second of a hero equals its Attack (the battle fires AttackSpeed x Attack every
AttackSpeed seconds), so Attack carries the power curve and AttackSpeed only sets the cadence.
"""

from . import icons
from .schema import record

MAX_LEVEL = 72

NAMES = [
    # animals
    "小鸡", "小鸭", "小兔", "小猫", "小狗", "小猪", "松鼠", "狐狸", "山羊",
    "小鹿", "猴子", "熊猫", "灰狼", "棕熊", "猎豹", "犀牛", "大象", "猛虎",
    # people
    "农夫", "樵夫", "猎户", "弓箭手", "剑客", "长枪兵", "斧头兵", "骑兵", "武僧",
    "忍者", "刺客", "火枪手", "骑士", "将军", "侠客", "剑圣", "武神", "国王",
    # fantasy
    "精灵射手", "矮人战士", "魔法师", "冰霜法师", "火焰法师", "雷电法师", "德鲁伊", "圣骑士",
    "暗影刺客", "巫妖", "狮鹫骑士", "独角兽", "凤凰", "冰霜巨龙", "烈焰巨龙", "雷霆巨人",
    "泰坦", "大天使",
    # cosmos
    "流星", "彗星", "月亮守护者", "太阳神", "星辰使者", "银河战士", "星云巫师", "黑洞领主",
    "超新星", "脉冲星", "星座骑士", "宇宙巨龙", "时空旅者", "维度行者", "星河之王", "创世神",
    "混沌之主", "宇宙之心",
]

FAMILY_SIZE = 18
# Per family: handbook damage word, handbook critical word, projectile kind. The handbook picks
# its text by these words.
FAMILIES = [
    ("普攻", "暴击几率", "1"),
    ("物攻", "爆伤几率", "2"),
    ("魔攻", "增伤几率", "3"),
    ("神攻", "狂暴几率", "4"),
]
BULLET_KINDS = [bullet for _, _, bullet in FAMILIES]

# Damage growth per merge: above x2 for the first 20 tiers, so a merged hero outguns the two it
# came from; slower afterwards so that the top tier still fits a 64-bit count with room for
# enemy health factors.
FIRST_ATTACK = 10
GROWTH = [(20, 2.2), (40, 1.8), (MAX_LEVEL, 1.35)]


def attack(level):
    value = float(FIRST_ATTACK)
    for step in range(2, level + 1):
        value *= next(rate for last, rate in GROWTH if step <= last)
    return int(round(value))


def attack_interval(level):
    """Seconds between shots: 1.0 for the first tier down to 0.5 for the last."""
    return round(1.0 - 0.5 * (level - 1) / (MAX_LEVEL - 1), 2)


def buy_range(top):
    """Levels offered for purchase while `top` is the highest hero: level 1 up to top level 4,
    then three tiers below the top, widening to seven, so each new tier takes more merging
    (about 2^gap purchases). Heroes below the lower bound are lifted to it whenever a new top
    level is reached."""
    if top <= 4:
        return 1, 1
    gap = 3 if top <= 6 else 4 if top <= 12 else 5 if top <= 24 else 6 if top <= 44 else 7
    return top - gap, top - gap + 1


def merge_red_pocket(level):
    """Coins of the merge red pocket (a doubled offer, below the ad-only limit of 500): generous
    for the first tiers, smaller later when merges come from bigger investments."""
    low = max(30, 120 - 3 * level)
    return low, low * 2


def hero(level):
    hurt, critical_word, bullet = FAMILIES[(level - 1) // FAMILY_SIZE]
    buy_min, buy_max = buy_range(level)
    red_min, red_max = merge_red_pocket(level)
    beginner = level < 5
    return record(
        "Hero",
        Level=level,
        Name=NAMES[level - 1],
        ImageName=icons.hero(level),
        HurtInformation=hurt,
        CriticalStrike=critical_word,
        Attack=attack(level),
        AttackRange=round(6.0 + 0.05 * level, 2),
        AttackSpeed=attack_interval(level),
        Critical=5 + (level - 1) // 8,
        BulletType=bullet,
        BulletSpeed=round(1.0 + 0.6 * (level - 1) / (MAX_LEVEL - 1), 2),
        AttackVoice="skill",
        # Advertisements after buying and merging: none for beginners, then occasional.
        BuyFSAdRate=0 if beginner else 3,
        MergeFSAdPro=0 if beginner else 5,
        # Red pockets on merges: frequent at first, about one merge in ten later.
        MergeRedPocketPro=max(8, 25 - level // 2),
        LittleRedPocketPro=0 if beginner else 10,
        MergeRedPocketMin=red_min,
        MergeRedPocketMax=red_max,
        BuyLevelMin=buy_min,
        BuyLevelMax=buy_max,
        MergeFlyRedPocketMin=10 if level <= 10 else 5,
        MergeFlyRedPocketMax=30 if level <= 10 else 15,
    )


def table():
    assert len(NAMES) == MAX_LEVEL
    return [hero(level) for level in range(1, MAX_LEVEL + 1)]
