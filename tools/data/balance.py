#!/usr/bin/env python3
"""Plays the generated tables with simple simulated players and prints how the first battle
levels go, to check the balance after re-tuning (standard library only, seeded, repeatable).

    python3 tools/data/balance.py [--minutes 40] [--seed 1]

Players: "steady" buys whenever it has energy and room and merges every pair at once, without
watching advertisements; "steady+ads" also watches a video for energy when it runs out (30 s
each); "no-merge" only buys. The battle follows the game's rules (waves every 5 s, spawns every
"enemyDelaySeconds", a loss above "TotalEnemy" living enemies, the grace time, the level drop
on a loss); heroes all shoot the oldest living enemy and shots land 0.3 s later, so overkill is
wasted and the estimate errs on the hard side.
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from zephdata import battle, config_keys, heroes  # noqa: E402

DT = 0.1
SHOT_FLIGHT = 0.3
WAVE_SECONDS = 5.0
PAUSE_SECONDS = 2.0
AD_SECONDS = 30.0
THINK_SECONDS = 1.0


class Settings:
    def __init__(self):
        self.keys = {key: value for key, value, _ in config_keys.KEYS}

    def int(self, key):
        return int(self.keys[key])

    def float(self, key):
        return float(self.keys[key])


class Battle:
    def __init__(self, s, levels, enemies, hero_rows):
        self.s, self.levels, self.enemies, self.hero_rows = s, levels, enemies, hero_rows
        self.alive = []  # [health, level]
        self.pending = []  # routines: [next spawn time, rows left as (kind, level) list]
        self.shots = []  # [land time, enemy, damage]
        self.rows = []
        self.wave = 0
        self.wave_time = 0.0
        self.generating = False
        self.need = 0
        self.grace = 0.0
        self.pause = None

    def table_level(self, n):
        return n if n < 50 else (n - 11) % 40 + 11

    def start(self, n, now):
        rows = [dict(r) for r in self.levels if r["id"] == self.table_level(n)]
        if n >= 51:
            for r in rows:
                r["level"] = n // 5 - 5
        self.rows = rows
        boss = n % battle.BOSS_EVERY == 0
        self.grace = self.s.float("BossNextTime" if boss else "EnemyNextTime")
        self.need = sum(r["num"] for r in rows)
        self.wave = 1
        self.release(now)
        self.generating = True
        self.wave_time = 0.0

    def release(self, now):
        if not self.rows:
            self.generating = False
            return
        taken = [r for r in self.rows if r["wave"] == self.wave]
        self.rows = [r for r in self.rows if r["wave"] != self.wave]
        spawns = [(r["type"], r["level"]) for r in taken for _ in range(r["num"])]
        self.pending.append([now, spawns])

    def spawn(self, kind, level):
        e = self.enemies[kind]
        health = int(e["baseHealth"] * self.hero_rows[level]["Attack"] * e["healthRadio"])
        self.alive.append([health, level])
        self.need -= 1

    def fail(self):
        self.pending.clear()
        self.alive.clear()
        self.shots.clear()


def earn(player, source, coins):
    player.money += coins
    player.income[source] = player.income.get(source, 0) + coins


class Player:
    def __init__(self, name, merges, ads, s, rng):
        self.name, self.merges, self.ads, self.s, self.rng = name, merges, ads, s, rng
        self.cells = [None] * battle.CELL_COUNT  # None empty, ("hero", level) or ("bag",)
        self.cell_open = [row["Level"] for row in battle.cell_table()]
        self.energy = s.int("NewPlayerEnergy")
        self.top = 1
        self.game_level = 1
        self.top_game_level = 1
        self.money = 0
        self.income = {}
        self.busy_until = 0.0

    def usable(self, i):
        return self.cell_open[i] < self.top_game_level

    def empty(self):
        return [i for i in range(len(self.cells)) if self.usable(i) and self.cells[i] is None]

    def heroes(self):
        return [c[1] for c in self.cells if c and c[0] == "hero"]


def simulate(player, minutes, hero_rows, levels, enemies):
    s, rng = player.s, player.rng
    b = Battle(s, levels, enemies, hero_rows)
    total_enemy = s.int("TotalEnemy")
    delay = s.float("enemyDelaySeconds")
    regen = s.int("CreateEnergyTime")
    max_energy = s.int("MaxEnergy")
    bag_min, bag_max = s.int("PackageMoneyTimeMin"), s.int("PackageMoneyTimeMax")
    reward_coe, reward_max = s.float("LevelRewardCoe"), s.int("LevelRewardMax")
    hero_timers = {}
    regen_time, bag_time, bag_period = 0.0, 0.0, rng.randrange(bag_min, bag_max)
    reached = {1: 0.0}
    losses = 0
    lost_at = []
    first_cash = None
    now, think = 0.0, 0.0
    b.start(player.game_level, now)
    end = minutes * 60
    while now < end:
        now += DT
        # Energy regeneration and money bags.
        regen_time += DT
        if regen_time >= regen:
            regen_time = 0.0
            if player.energy < max_energy:
                player.energy += 1
        bag_time += DT
        if bag_time > bag_period:
            bag_time, bag_period = 0.0, rng.randrange(bag_min, bag_max)
            free = player.empty()
            if free:
                player.cells[free[0]] = ("bag",)
        # The player acts once per second when not watching a video.
        think += DT
        if think >= THINK_SECONDS and now >= player.busy_until:
            think = 0.0
            act(player, hero_rows, now)
        # Battle: loss check, win check, wave timer, pause.
        if b.pause is None:
            if len(b.alive) > total_enemy:
                losses += 1
                lost_at.append(player.game_level)
                b.fail()
                g = player.game_level
                if g >= 2:
                    player.game_level = g - 2 - ((g - 3) % 5 if g >= 3 else -1)
                    player.game_level = max(1, player.game_level)
                b.pause = 0.0
            elif not b.rows and b.need <= 0:
                b.grace -= DT
                if b.grace <= 0:
                    level_clear_pocket(player, b, levels, now)
                    player.game_level += 1
                    player.top_game_level = max(player.top_game_level, player.game_level)
                    reached.setdefault(player.game_level, now)
                    b.pause = 0.0
        if b.generating:
            b.wave_time += DT
            if b.wave_time >= WAVE_SECONDS:
                b.wave_time = 0.0
                b.wave += 1
                b.release(now)
        if b.pause is not None:
            b.pause += DT
            if b.pause >= PAUSE_SECONDS:
                b.pause = None
                b.start(player.game_level, now)
        for routine in b.pending:
            while routine[1] and routine[0] <= now:
                b.spawn(*routine[1].pop(0))
                routine[0] += delay
        b.pending = [r for r in b.pending if r[1]]
        # Heroes fire at the oldest living enemy; the shot lands a moment later.
        for index, cell in enumerate(player.cells):
            if not cell or cell[0] != "hero" or not player.usable(index):
                continue
            row = hero_rows[cell[1]]
            hero_timers[index] = hero_timers.get(index, 0.0) + DT
            if hero_timers[index] >= row["AttackSpeed"] and b.alive:
                hero_timers[index] = 0.0
                damage = max(1, int(row["AttackSpeed"] * row["Attack"]))
                if rng.randint(1, 100) <= row["Critical"]:
                    damage *= 2
                b.shots.append([now + SHOT_FLIGHT, b.alive[0], damage])
        landed = [shot for shot in b.shots if shot[0] <= now]
        b.shots = [shot for shot in b.shots if shot[0] > now]
        for _, enemy, damage in landed:
            if enemy[0] > 0:
                enemy[0] -= damage
                if enemy[0] <= 0:
                    base = enemy[1] // 5
                    earn(player, "kills", min(reward_max, int(reward_coe * (3 * base + 5))))
        b.alive = [enemy for enemy in b.alive if enemy[0] > 0]
        if first_cash is None and player.money >= 3000:
            first_cash = now
    return reached, lost_at, first_cash


def level_clear_pocket(p, b, levels, now):
    """The red pocket after a won level: a boss pocket after each fifth level (its window
    pays only after a video), else a chance of a level-clear pocket."""
    s, rng = p.s, p.rng
    if p.game_level % battle.BOSS_EVERY == 0:
        if p.ads:
            earn(p, "boss pockets", rng.randrange(s.int("bossMoneyMin"), s.int("bossMoneyMax")))
            p.busy_until = now + AD_SECONDS
        return
    rows = [r for r in levels if r["id"] == b.table_level(p.game_level)]
    if rows and rng.randrange(10) / 10 <= rows[0]["redPocektPro"]:
        low, high = s.int("gameLevelUpMoneyMin"), s.int("gameLevelUpMoneyMax")
        earn(p, "level pockets", rng.randrange(low, high))


def act(p, hero_rows, now):
    s, rng = p.s, p.rng
    bags = [i for i, c in enumerate(p.cells) if c and c[0] == "bag"]
    # Red bags: a plain offer from the third bag on, otherwise a video.
    if bags and (p.ads or len(bags) >= 3):
        p.cells[bags[0]] = None
        earn(p, "bags", rng.randrange(s.int("RedBagMoreMin"), s.int("RedBagMoreMax")))
        if p.ads and len(bags) < 3:
            p.busy_until = now + AD_SECONDS
        return
    if p.merges:
        by_level = {}
        for i, c in enumerate(p.cells):
            if c and c[0] == "hero" and p.usable(i) and c[1] < heroes.MAX_LEVEL:
                by_level.setdefault(c[1], []).append(i)
        pairs = sorted(level for level, cells in by_level.items() if len(cells) >= 2)
        if pairs:
            merge(p, by_level[pairs[0]], pairs[0], hero_rows)
            return
    free = p.empty()
    if free and p.energy > 0:
        row = hero_rows[p.top]
        level = max(1, rng.randint(row["BuyLevelMin"], row["BuyLevelMax"]))
        p.energy -= 1
        p.cells[free[0]] = ("hero", level)
        p.top = max(p.top, level)
    elif free and p.ads:
        p.energy += s.int("MaxEnergy")
        p.busy_until = now + AD_SECONDS


def merge(p, cells, level, hero_rows):
    s, rng = p.s, p.rng
    source, target = cells[0], cells[1]
    p.cells[source] = None
    p.cells[target] = ("hero", level + 1)
    row = hero_rows[p.top]
    earn(p, "merge packets", rng.randint(row["MergeFlyRedPocketMin"], row["MergeFlyRedPocketMax"]))
    if level + 1 > p.top:
        p.top = level + 1
        if p.top > s.int("RewardEnergLevel"):
            p.energy += 5
        low = hero_rows[p.top]["BuyLevelMin"]
        for i, c in enumerate(p.cells):
            if c and c[0] == "hero" and c[1] < low:
                p.cells[i] = ("hero", low)
    elif rng.randint(0, 9999) <= s.int("FreeEnergy"):
        p.energy += s.int("MergeEnergy")
    elif rng.randrange(100) < row["MergeRedPocketPro"]:
        earn(p, "merge pockets", rng.randint(row["MergeRedPocketMin"], row["MergeRedPocketMax"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--minutes", type=float, default=40)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    s = Settings()
    hero_rows = {row["Level"]: row for row in heroes.table()}
    enemies = {row["type"]: row for row in battle.enemy_table()}
    levels = battle.level_table()
    for name, merges, ads in (("steady", True, False), ("steady+ads", True, True),
                              ("no-merge", False, False)):
        player = Player(name, merges, ads, s, random.Random(args.seed))
        reached, lost_at, first_cash = simulate(player, args.minutes, hero_rows, levels, enemies)
        marks = ", ".join(f"L{n} {reached[n] / 60:.1f}m" for n in (2, 5, 6, 10, 11, 16, 21, 31)
                          if n in reached)
        cash = f"{first_cash / 60:.1f}m" if first_cash else "never"
        income = ", ".join(f"{source} {coins}" for source, coins in sorted(player.income.items()))
        print(f"{name:11} top hero {player.top:2}, battle level {player.game_level:2} "
              f"(best {player.top_game_level}), {player.money} coins, 3000 coins at {cash}\n"
              f"            reached: {marks}\n"
              f"            losses at levels: {lost_at}\n"
              f"            income: {income}")

if __name__ == "__main__":
    main()
