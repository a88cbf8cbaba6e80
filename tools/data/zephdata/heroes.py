"""The hero table: 72 merge tiers, 12 hero kinds of 6 ranks each."""

from .schema import record

MAX_LEVEL = 72

# Hero kinds in merge order; each holds six ranks before the next kind takes over.
KINDS = [
    ("剑士", "sword"), ("弓手", "arrow"), ("法师", "fireball"), ("骑士", "sword"),
    ("忍者", "shuriken"), ("武僧", "fist"), ("枪兵", "spear"), ("术士", "orb"),
    ("猎人", "arrow"), ("圣骑士", "light"), ("龙骑士", "flame"), ("天使", "light"),
]
RANKS = ["见习", "初级", "中级", "高级", "精英", "传奇"]


def attack(level):
    """Damage per hit: close to doubling per merge early, flattening later so the last tiers
    still fit a 64-bit count."""
    value = 10.0
    for step in range(2, level + 1):
        value *= 1.9 if step <= 20 else (1.7 if step <= 45 else 1.5)
    return int(round(value))


def attack_speed(level):
    """Attacks per second: 1.0 for the first hero, +2 % per tier."""
    return round(1.0 + 0.02 * (level - 1), 2)


def buy_range(level):
    """Levels offered for purchase while `level` is the top hero: a few tiers below the top, so
    buying stays useful without replacing merging."""
    low = max(1, level - 8)
    high = max(1, level - 4)
    return low, high


def hero(level):
    kind, bullet = KINDS[(level - 1) // len(RANKS)]
    rank = RANKS[(level - 1) % len(RANKS)]
    buy_min, buy_max = buy_range(level)
    # Cash chances fall with the tier: early merges are frequent and small, late ones rare.
    red_pocket_pro = max(5, 20 - level // 4)
    return record(
        "Hero",
        Level=level,
        Name=rank + kind,
        ImageName=f"hero_{level}",
        HurtInformation=f"单次伤害{attack(level)}",
        CriticalStrike=f"暴击率{5 + level // 6}%",
        Attack=attack(level),
        AttackRange=round(4.0 + 0.05 * level, 2),
        AttackSpeed=attack_speed(level),
        Critical=5 + level // 6,
        BulletType=bullet,
        BulletSpeed=round(8.0 + 0.1 * level, 1),
        AttackVoice="attack_" + bullet,
        BuyFSAdRate=5,
        MergeFSAdPro=8,
        MergeRedPocketPro=red_pocket_pro,
        LittleRedPocketPro=20,
        MergeRedPocketMin=100,
        MergeRedPocketMax=300,
        BuyLevelMin=buy_min,
        BuyLevelMax=buy_max,
        MergeFlyRedPocketMin=10,
        MergeFlyRedPocketMax=50,
    )


def table():
    return [hero(level) for level in range(1, MAX_LEVEL + 1)]
