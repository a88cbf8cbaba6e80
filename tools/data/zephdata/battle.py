"""Enemies, battle levels and grid cells.

Enemy health is `baseHealth x healthRadio x Attack(enemy level)`: an enemy of level V needs
`baseHealth x healthRadio` seconds of fire from one hero of level V. Battle level n sends
enemies of level `enemy_level(n)`, a few tiers below the top hero a steady merger has by then,
so a grid full of merged heroes clears the waves while a grid of unmerged low heroes lets the
field overflow.
"""

from . import icons
from .schema import record

LEVEL_COUNT = 50
BOSS_EVERY = 5

# (type, seconds of fire per health unit, walking speed, health factor, boss); bosses walk
# slowly and take many times the fire of a regular enemy.
ENEMIES = [
    (1, 1.0, 1.5, 2, 0),
    (2, 0.7, 2.0, 2, 0),   # quick and frail
    (3, 1.5, 1.2, 2, 0),   # slow and tough
    (4, 1.1, 1.6, 2, 0),
    (5, 0.8, 2.1, 2, 0),
    (6, 1.6, 1.3, 2, 0),
    (7, 1.2, 1.7, 2, 0),
    (8, 0.9, 2.2, 2, 0),
    (9, 1.7, 1.4, 2, 0),
    (10, 1.0, 0.9, 30, 1),
    (11, 1.2, 0.9, 30, 1),
    (12, 1.4, 0.8, 30, 1),
]
REGULAR_KINDS = [kind for kind, *_, boss in ENEMIES if not boss]
BOSS_KINDS = [kind for kind, *_, boss in ENEMIES if boss]


def enemy_table():
    return [
        record("Enemy", type=kind, ImageName=icons.enemy(kind), baseHealth=health,
               moveSpeed=speed, healthRadio=factor, isBoss=boss)
        for kind, health, speed, factor, boss in ENEMIES
    ]


def enemy_level(n):
    """Strength of the enemies of battle level n: about one tier per level up to level 10 (tier
    9), then two tiers every five levels (tier 25 at level 50)."""
    if n <= 10:
        return round(1 + 0.9 * (n - 1))
    return round(9 + 0.4 * (n - 10))


def waves(n):
    """Waves of a level, one every 5 seconds: a level lasts about half a minute to a minute."""
    return 7 + n // 10


def wave_size(n):
    """Enemies per wave."""
    return 3 + n // 8


def red_pocket_chance(n):
    """Chance value of the level-clear red pocket: it passes when a draw of 0 to 9, over 10, is
    at most it, so 0.2 pays three clears in ten and 0.1 two in ten."""
    return 0.2 if n <= 10 else 0.1


def level_rows(n):
    rows = []
    level = enemy_level(n)
    for wave in range(1, waves(n) + 1):
        # Two kinds per wave, taking turns through the regular kinds as the levels go on.
        first = REGULAR_KINDS[(n + wave) % len(REGULAR_KINDS)]
        second = REGULAR_KINDS[(n + 2 * wave + 3) % len(REGULAR_KINDS)]
        size = wave_size(n)
        for kind, num, start in ((first, size - size // 2, 0), (second, size // 2, 1)):
            rows.append((wave, kind, num, level, start))
    if n % BOSS_EVERY == 0:
        boss = BOSS_KINDS[(n // BOSS_EVERY - 1) % len(BOSS_KINDS)]
        rows.append((waves(n), boss, 1, level, 0))
    extra_speed = round(min(0.5, 0.01 * (n - 1)), 2)
    return [
        record("Level", id=n, wave=wave, type=kind, num=num, level=level,
               redPocektPro=red_pocket_chance(n), speed=extra_speed, start=start)
        for wave, kind, num, level, start in rows
    ]


def level_table():
    return [row for n in range(1, LEVEL_COUNT + 1) for row in level_rows(n)]


CELL_COUNT = 20
OPEN_AT_START = 10
# Battle levels after which cells 10 to 19 open (a cell opens once the highest battle level
# reached is above its value).
CELL_OPENING = [2, 4, 6, 8, 10, 13, 16, 20, 25, 30]


def cell_table():
    opening = [0] * OPEN_AT_START + CELL_OPENING
    assert len(opening) == CELL_COUNT
    return [record("Cell", ID=index, Level=level) for index, level in enumerate(opening)]
