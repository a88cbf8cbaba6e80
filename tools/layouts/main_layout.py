#!/usr/bin/env python3
"""Writes assets/layouts/main.json, the main scene: the battle field with one hero slot per grid
cell, the merge grid, the buy button, the energy tank, the sell area, the hints and the drag
copy, the main screen's heads-up display (top band, sign-in button, activities drawer, cloud)
and its money effects, then the windows (written from tools/layouts/windows.py, included here)
and the shared services.

The grid is COLUMNS x ROWS cells numbered row by row from the top left; hero slot i stands on
the battle field in the same place of a smaller grid, so a cell and its slot are easy to match.
Run it after changing the constants below:  tools/layouts/main_layout.py
(--out FILE writes elsewhere; the drift test compares such a copy with the committed file).
"""
import argparse
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "data"))

import windows

COLUMNS, ROWS = 5, 4
CELL_SIZE, CELL_STEP = 124, 132
GRID_CENTER = (360, 417)
SLOT_STEP = (112, 90)
FIELD_CENTER = (360, 935)
HERO_SIZE = 84

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "layouts" / "main.json"


def rect(x, y, w, h, anchor=(0, 0)):
    return {"anchor": list(anchor), "position": [x, y], "size": [w, h]}


def fill():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def image(sprite, color=None, raycast=False, **extra):
    fields = {"sprite": sprite, "raycastTarget": raycast}
    if color:
        fields["color"] = color
    fields.update(extra)
    return fields


def text(value, size, color="#FFFFFFFF", **extra):
    fields = {"text": value, "fontSize": size, "color": color, "wrap": False}
    fields.update(extra)
    return fields


def centred(col, row, step, centre):
    x = centre[0] + (col - (COLUMNS - 1) / 2) * step[0]
    y = centre[1] + ((ROWS - 1) / 2 - row) * step[1]
    return round(x), round(y)


def hero_slot(index):
    x, y = centred(index % COLUMNS, index // COLUMNS, SLOT_STEP, FIELD_CENTER)
    return {
        "name": f"Hero{index}",
        "active": False,
        "rect": rect(x, y, HERO_SIZE, HERO_SIZE),
        "components": [
            {"type": "Animator", "fields": {"controller": "anim/hero.json"}},
            {"type": "Combat"},
            {"type": "Hero", "fields": {"CanAttack": True},
             "refs": {"Animator": ".", "Skeleton": "./Skeleton", "HeroImage": "./Image",
                      "AttackStart": "./AttackStart"}},
        ],
        "children": [
            {"name": "Shadow", "rect": {"position": [0, -36], "size": [64, 24]},
             "image": image("cell_shadow")},
            {"name": "Skeleton", "active": False, "rect": {"size": [HERO_SIZE, HERO_SIZE]},
             "components": [{"type": "SkeletonAnimation", "fields": {"loop": True}}]},
            {"name": "Image", "rect": {"size": [HERO_SIZE, HERO_SIZE]},
             "image": image("hero_1", preserveAspect=True)},
            {"name": "AttackStart", "rect": {"position": [0, 24], "size": [4, 4]}},
        ],
    }


# The closed road: a loop round the field. Enemies walking forwards enter at START_A on the left
# side and go up, right, down, left...; those walking backwards enter at START_B on the right.
ROAD_LEFT, ROAD_RIGHT, ROAD_TOP, ROAD_BOTTOM = 50, 670, 1150, 718
ROAD_POINTS = [(ROAD_LEFT, ROAD_TOP), (ROAD_RIGHT, ROAD_TOP), (ROAD_RIGHT, ROAD_BOTTOM),
               (ROAD_LEFT, ROAD_BOTTOM)]
START_A = (ROAD_LEFT, 934)
START_B = (ROAD_RIGHT, 934)


def road():
    sand = "#E2C48BFF"
    edge = "#B98E52FF"
    width = 44
    centre_x, centre_y = (ROAD_LEFT + ROAD_RIGHT) / 2, (ROAD_TOP + ROAD_BOTTOM) / 2
    across, down = ROAD_RIGHT - ROAD_LEFT + width, ROAD_TOP - ROAD_BOTTOM + width
    pieces = [("Top", centre_x, ROAD_TOP, across, width),
              ("Bottom", centre_x, ROAD_BOTTOM, across, width),
              ("Left", ROAD_LEFT, centre_y, width, down), ("Right", ROAD_RIGHT, centre_y, width, down)]
    children = []
    for name, x, y, w, h in pieces:
        children.append({"name": name + "Edge", "rect": rect(x, y, w + 8, h + 8),
                         "image": image("", edge)})
    for name, x, y, w, h in pieces:
        children.append({"name": name, "rect": rect(x, y, w, h), "image": image("", sand)})
    for name, (x, y) in (("GateA", START_A), ("GateB", START_B)):
        children.append({"name": name, "rect": rect(x, y, 58, 58),
                         "image": image("", "#5E4A7AFF"),
                         "children": [{"name": "Glow", "rect": {"size": [40, 40]},
                                       "image": image("fx_sparkle")}]})
    children.append({"name": "Points", "rect": fill(), "children": [
        {"name": str(i), "rect": rect(x, y, 4, 4)} for i, (x, y) in enumerate(ROAD_POINTS)]})
    for name, (x, y) in (("StartA", START_A), ("StartB", START_B),
                         ("StartPoint", (360, ROAD_TOP)), ("EndPoint", (360, ROAD_BOTTOM))):
        children.append({"name": name, "rect": rect(x, y, 4, 4)})
    return {"name": "Road", "rect": fill(), "children": children}


def life_bar(width):
    inner = width - 4
    return {"name": "Live", "rect": {"position": [0, 0], "size": [width, width]}, "children": [
        {"name": "Bar", "rect": {"position": [0, width / 2 + 6], "size": [width, 10]},
         "image": image("", "#3A2A2AFF"),
         "children": [{"name": "Fill", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5],
                                                "position": [2, 0], "size": [inner, 6]},
                       "image": image("", "#E5483AFF")}]}]}


def enemy_template(name, size, sprite):
    return {
        "name": name, "active": False, "rect": rect(0, 0, size, size),
        "components": [
            {"type": "Combat"},
            {"type": "TopBar", "fields": {"Max": size - 4, "Min": 0},
             "refs": {"LifeBar": "./Live/Bar/Fill"}},
            {"type": "Enemy", "refs": {"Skeleton": "./Skeleton", "EnemyImage": "./Image",
                                       "Live": "./Live"}},
        ],
        "children": [
            {"name": "Shadow", "rect": {"position": [0, -size * 0.4], "size": [size * 0.8, 20]},
             "image": image("cell_shadow")},
            {"name": "Skeleton", "active": False, "rect": {"size": [size, size]},
             "components": [{"type": "SkeletonAnimation", "fields": {"loop": True}}]},
            {"name": "Image", "rect": {"size": [size, size]},
             "image": image(sprite, preserveAspect=True)},
            life_bar(size),
        ],
    }


def bullet_template():
    return {
        "name": "BulletObj", "active": False, "rect": rect(0, 0, 36, 36),
        "components": [{"type": "Bullet", "fields": {"Speed": 700}, "refs": {
            "Skeleton": "./Body/Skeleton", "BulletImage": "./Body/Image", "BulletObj": "./Body",
            "FXObj": "./Trail", "Hit": "./Hit"}}],
        "children": [
            {"name": "Trail", "active": False,
             "rect": {"position": [0, -34], "size": [64, 18], "rotation": 90},
             "image": image("zidan_trail")},
            {"name": "Body", "rect": {"size": [36, 36]}, "children": [
                {"name": "Skeleton", "active": False, "rect": {"size": [36, 36]},
                 "components": [{"type": "SkeletonAnimation", "fields": {"loop": True}}]},
                {"name": "Image", "rect": {"size": [36, 36]}, "image": image("zidan_1")}]},
            {"name": "Hit", "active": False, "rect": {"size": [72, 72]},
             "components": [{"type": "Animator", "fields": {"controller": "anim/bullet_hit.json"}}],
             "children": [{"name": "Image", "rect": {"size": [72, 72]}, "image": image("fx_hit")}]},
        ],
    }


def battle_fx():
    """The boss sign (in the sky band for the whole boss level), and the failure and success
    signs (on the field during the pause after a loss or a win)."""
    return [
        {"name": "BossComingFx", "active": False, "rect": rect(590, 1231, 220, 64),
         "image": image("", "#C0392BFF"),
         "components": [{"type": "Animator", "fields": {"controller": "anim/pulse.json"}}],
         "children": [
             {"name": "Icon", "rect": {"position": [-76, 0], "size": [48, 48]},
              "image": image("icon_boss")},
             {"name": "Label", "rect": {"position": [24, 0], "size": [150, 48]},
              "text": text("首领来袭", 32)}]},
        banner("GameFailFx", "fx_fail", "battle_lose"),
        banner("GameSuccessFx", "fx_levelup", "battle_win"),
    ]


def banner(name, icon, key):
    """A level's end sign on the field: its picture over its localised text."""
    return {"name": name, "active": False, "rect": rect(360, 960, 300, 200),
            "children": [
                {"name": "Icon", "rect": {"position": [0, 30], "size": [128, 128]},
                 "image": image(icon)},
                {"name": "Label", "rect": {"position": [0, -64], "size": [300, 56]},
                 "text": text("", 40, "#FFFFFFFF"),
                 "components": [{"type": "UILocalize", "fields": {"LanguageKey": key}}]}]}


def battle_field():
    return {
        "name": "Battle",
        "rect": fill(),
        "components": [{"type": "BattleManager",
                        "fields": {"AttackAudioClip": "Sounds/shot.wav"},
                        "refs": {
                            "EnemyObj": "Main/Battle/Templates/EnemyObj",
                            "BossObj": "Main/Battle/Templates/BossObj",
                            "EnemyContent": "Main/Battle/Enemies",
                            "HeroList": "Main/Battle/Heroes/*",
                            "BossComingFx": "Main/Battle/BossComingFx",
                            "GameFailFx": "Main/Battle/GameFailFx",
                            "GameSuccessFx": "Main/Battle/GameSuccessFx",
                            "StartPoint": "Main/Battle/Road/StartPoint",
                            "EndPoint": "Main/Battle/Road/EndPoint",
                            "StartA": "Main/Battle/Road/StartA",
                            "StartB": "Main/Battle/Road/StartB",
                            "Roads": "Main/Battle/Road/Points/*"}}],
        "children": [
            {"name": "Field", "rect": rect(360, 934, 720, 496),
             "image": image("", "#8CCB6AFF")},
            road(),
            {"name": "Templates", "rect": fill(), "children": [
                enemy_template("EnemyObj", 72, "enemy_1"),
                enemy_template("BossObj", 112, "enemy_10")]},
            {"name": "Enemies", "rect": rect(360, 934, 720, 496)},
            {"name": "Heroes", "rect": fill(),
             "children": [hero_slot(i) for i in range(COLUMNS * ROWS)]},
            {"name": "Bullets", "rect": fill(),
             "components": [{"type": "BulletPool",
                             "refs": {"BulletObj": "Main/Battle/Bullets/BulletObj"}}],
             "children": [bullet_template()]},
        ] + battle_fx(),
    }


def cell(index):
    x, y = centred(index % COLUMNS, index // COLUMNS, (CELL_STEP, CELL_STEP), GRID_CENTER)
    size = [CELL_SIZE, CELL_SIZE]
    return {
        "name": str(index),
        "tag": "cell",
        "rect": rect(x, y, CELL_SIZE, CELL_SIZE),
        "image": image("cell_bg", raycast=True),
        "components": [{"type": "PackageItem", "refs": {
            "TopImage": "./Top", "LibaoImage": "./Libao", "LockImage": "./Lock",
            "LevelObj": "./Level", "LevelLabel": "./Level/Label", "YingziObj": "./Shadow",
            "ItemImage": "./Item", "OutLine": "./OutLine", "MergeEff": "./MergeEff",
            "Image1": "./MergeEff/Image1", "Image2": "./MergeEff/Image2", "CellImage": "."}}],
        "children": [
            {"name": "OutLine", "active": False, "rect": {"size": [136, 136]},
             "image": image("cell_outline")},
            {"name": "Shadow", "active": False, "rect": {"position": [0, -40], "size": [84, 30]},
             "image": image("cell_shadow")},
            {"name": "Item", "active": False, "rect": {"position": [0, 4], "size": [104, 104]},
             "image": image("hero_1", preserveAspect=True)},
            {"name": "Libao", "active": False, "rect": {"size": [92, 92]},
             "image": image("ui_icon_libao")},
            {"name": "Top", "active": False, "rect": {"size": [92, 92]},
             "image": image("ui_icon_hb_1")},
            {"name": "Lock", "active": False, "rect": {"size": size},
             "image": image("", "#2A2A2A99", raycast=True),
             "children": [{"name": "Icon", "rect": {"size": [64, 64]}, "image": image("icon_lock")}]},
            {"name": "Level", "active": False, "rect": {"position": [-42, 42], "size": [40, 40]},
             "image": image("level_badge"),
             "children": [{"name": "Label", "rect": fill(), "text": text("1", 22)}]},
            {"name": "MergeEff", "active": False, "rect": {"size": size},
             "components": [{"type": "Animator", "fields": {"controller": "anim/merge.json"}}],
             "children": [
                 {"name": "Flash", "rect": {"size": [180, 180]}, "image": image("fx_merge")},
                 {"name": "Image1", "rect": {"size": [104, 104]},
                  "image": image("hero_1", preserveAspect=True)},
                 {"name": "Image2", "rect": {"size": [104, 104]},
                  "image": image("hero_1", preserveAspect=True)},
             ]},
        ],
    }


def buy_button():
    return {
        "name": "BuyBtn",
        "rect": rect(360, 74, 300, 112),
        "image": image("btn_green", raycast=True),
        "button": {},
        "children": [
            {"name": "Icon", "rect": {"position": [-92, 4], "size": [92, 92]},
             "image": image("hero_1", preserveAspect=True)},
            {"name": "Title", "rect": {"position": [30, 20], "size": [150, 44]},
             "text": text("购买英雄", 32)},
            {"name": "Label", "rect": {"position": [-8, -24], "size": [90, 36]},
             "text": text("Lv.1", 26, "#FFF5C0FF")},
            {"name": "CostIcon", "rect": {"position": [66, -24], "size": [32, 32]},
             "image": image("icon_energy")},
            {"name": "Cost", "rect": {"position": [100, -24], "size": [40, 36]},
             "text": text("1", 26)},
        ],
    }


def energy_counter():
    """The energy tank beside the buy button: glass with water whose level (WaterValue, a
    vertical fill) follows the energy every frame and whose wave line (Water) settles on it
    every 0.6 s; the count "energy/cap" beside it."""
    tank_w, tank_h = 60, 100
    return {
        "name": "Energy",
        "rect": rect(105, 74, 190, 112),
        "children": [
            {"name": "Rim", "rect": {"position": [-58, 0], "size": [tank_w + 10, tank_h + 10]},
             "image": image("", "#1F3F5FFF")},
            {"name": "Tank", "rect": {"position": [-58, 0], "size": [tank_w, tank_h]},
             "image": image("", "#DDEFFBFF"), "mask": {},
             "children": [
                 {"name": "Level", "rect": {"size": [tank_w, tank_h]},
                  "image": image("", "#3FA2EBFF", fillAmount=1, fillMethod="Vertical")},
                 {"name": "Water", "rect": {"size": [tank_w, tank_h]},
                  "children": [{"name": "Wave", "rect": {"position": [0, tank_h / 2 - 4],
                                                         "size": [tank_w, 8]},
                                "image": image("", "#9AD8FFFF")}]},
                 {"name": "Shine", "rect": {"position": [-19, 4], "size": [8, tank_h - 24]},
                  "image": image("", "#FFFFFF66")},
                 {"name": "Icon", "rect": {"size": [44, 44]}, "image": image("icon_energy")},
             ]},
            {"name": "Marks", "rect": {"position": [-58, 0], "size": [tank_w, tank_h]},
             "children": [{"name": f"Mark{i}", "rect": {"position": [22, y], "size": [12, 3]},
                           "image": image("", "#1F3F5F99")} for i, y in enumerate((-25, 0, 25))]},
            {"name": "Caption", "rect": {"position": [36, 22], "size": [96, 36]},
             "text": text("体力", 26, "#1F3F5FFF")},
            {"name": "Count", "rect": {"position": [36, -18], "size": [110, 44]},
             "text": text("0/0", 32, "#1F3F5FFF")},
        ],
    }


def sell_area():
    return {
        "name": "Sell",
        "tag": "sell",
        "active": False,
        "rect": rect(360, 74, 700, 132),
        "image": image("", "#B83B3BFF", raycast=True),
        "children": [
            {"name": "Frame", "rect": fill(), "image": image("panel_sell")},
            {"name": "Icon", "rect": {"position": [-120, 0], "size": [84, 84]},
             "image": image("icon_sell")},
            {"name": "Label", "rect": {"position": [40, 0], "size": [320, 60]},
             "text": text("拖到这里出售", 34)},
        ],
    }


def package():
    cells = COLUMNS * ROWS
    return {
        "name": "Package",
        "rect": fill(),
        "components": [{"type": "PackageGrid", "refs": {
            "Cells": "Main/Package/Cells/*", "DragItem": "Main/DragLayer/DragItem",
            "BuyBtn": "Main/Package/BuyBtn", "BuyItemLabel": "Main/Package/BuyBtn/Label",
            "ItemIcon": "Main/Package/BuyBtn/Icon", "SellObj": "Main/DragLayer/Sell",
            "BuyGuide": "Main/Package/BuyGuide", "MergeGuide": "Main/Package/MergeGuide"}}],
        "children": [
            {"name": "Board", "rect": rect(GRID_CENTER[0], GRID_CENTER[1], 720, 556),
             "image": image("", "#5B3A22E6")},
            {"name": "Cells", "rect": fill(), "children": [cell(i) for i in range(cells)]},
            energy_counter(),
            buy_button(),
            {"name": "BuyGuide", "active": False, "rect": rect(430, 160, 84, 84),
             "image": image("icon_hand_down")},
            {"name": "MergeGuide", "active": False, "rect": rect(0, 0, 1, 1),
             "children": [{"name": "Hand", "rect": {"position": [26, -34], "size": [84, 84]},
                           "image": image("icon_hand")}]},
        ],
    }


def drag_layer():
    """What a drag shows over the main screen's buttons: the sell bar, which covers the bottom
    band's buttons while a hero is dragged, and the dragged hero above it."""
    return {"name": "DragLayer", "rect": fill(), "children": [
        sell_area(),
        {"name": "DragItem", "active": False, "rect": rect(0, 0, 112, 112),
         "children": [{"name": "Image", "rect": fill(),
                       "image": image("hero_1", preserveAspect=True)}]},
    ]}


COIN_POINT = (112, 1250)


def fly_red_template():
    return {
        "name": "FlyRedObj", "active": False, "rect": rect(0, 0, 56, 56),
        "components": [{"type": "Animator", "fields": {"controller": "anim/fly_red.json"}},
                       {"type": "FlyRed"}],
        "children": [{"name": "Image", "rect": fill(), "image": image("icon_redpocket")}],
    }


def effects():
    """The money effects above the battle and the grid: the coin the small red packets fly to,
    the rising amount beside it, the packets, the big packet and the floating reward icon."""
    x, y = COIN_POINT
    return {
        "name": "Effects",
        "rect": fill(),
        "children": [
            {"name": "Coin", "rect": rect(x, y, 44, 44), "image": image("icon_coin")},
            # The rising amount pops up from the top of the field just under the counter, so
            # the digits it adds to stay readable while kills pay one amount after another.
            {"name": "JumpMoney", "active": False, "rect": rect(x + 84, HUD_Y - 80, 120, 60),
             "components": [
                 {"type": "Animator", "fields": {"controller": "anim/jump_money.json"}},
                 {"type": "JumpMoney", "refs": {"JumpAnimator": ".", "AddValue": "./Rise/Value",
                                                "Pic": "./Rise/Pic"}}],
             "children": [{"name": "Rise", "rect": {"size": [120, 60]}, "children": [
                 {"name": "Pic", "rect": {"position": [-36, 0], "size": [36, 36]},
                  "image": image("fx_coin")},
                 {"name": "Value", "rect": {"position": [20, 0], "size": [80, 44]},
                  "text": text("+0", 34, "#FFE14DFF", alignment="MiddleLeft")}]}]},
            fly_red_template(),
            {"name": "FlyReds", "rect": fill()},
            {"name": "FlyBigRed", "active": False, "rect": rect(360, 640, 150, 150),
             "components": [{"type": "FlyBigRed", "refs": {
                 "Start": "Main/Effects/BigRedStart", "End": "Main/Effects/Coin"}}],
             "children": [{"name": "Image", "rect": fill(), "image": image("ui_icon_hb_2")}]},
            {"name": "BigRedStart", "rect": rect(360, 520, 10, 10)},
            {"name": "FlyReward", "active": False, "rect": rect(620, 1100, 96, 96),
             "image": image("", "#00000000", raycast=True), "button": {},
             "components": [{"type": "flyReward", "fields": {"Speed": 90},
                             "refs": {"Points": "Main/Effects/RewardPath/*"}}],
             "children": [{"name": "Image", "rect": fill(), "image": image("icon_redpocket")}]},
            {"name": "RewardPath", "rect": fill(), "children": [
                {"name": str(i), "rect": rect(px, py, 10, 10)}
                for i, (px, py) in enumerate([(620, 1100), (440, 1040), (120, 1100), (280, 1050)])]},
        ],
    }


HUD_Y = 1231
INK = "#1F3F5FFF"


def entry(name, sprite, label, x, y, dot=None, extra=()):
    """An entry button: its icon, its name under it and, when it has one, its red dot."""
    children = [{"name": "Label", "rect": {"position": [0, -50], "size": [110, 28]},
                 "text": text(label, 22, INK)}]
    if dot:
        children.append({"name": dot, "active": False, "rect": {"position": [28, 28],
                                                                  "size": [24, 24]},
                         "image": image("red_point")})
    children.extend(extra)
    return {"name": name, "rect": rect(x, y, 76, 76), "image": image(sprite, raycast=True),
            "button": {}, "children": children}


def sky_entry(name, sprite, label, x, extra=()):
    """An entry button of the top band: a smaller icon with its name under it."""
    return {"name": name, "rect": rect(x, HUD_Y + 10, 56, 56), "image": image(sprite, raycast=True),
            "button": {}, "children": [{"name": "Label", "rect": {"position": [0, -38],
                                                                   "size": [80, 24]},
                                        "text": text(label, 20, INK)}] + list(extra)}


# The drawer's entries, four a row from the top left: (name, icon, label, red dot).
DRAWER = [
    ("TaskBtn", "icon_entry_task", "任务", "TaskRed"),
    ("SevenGoalBtn", "icon_entry_sevengoal", "七日目标", "SevenRed"),
    ("RouletteBtn", "icon_entry_luckdraw", "幸运抽奖", "RouletteRed"),
    ("WinPhoneBtn", "icon_entry_winphone", "赢手机", "WinPhoneRed"),
    ("EveryDayWithDrawBtn", "icon_entry_everydaywithdraw", "每日福利", "EveryDayDrawRed"),
    ("LevelUpRewardBtn", "icon_entry_levelup", "升级奖励", "LevelUpRewardRed"),
    ("PigBtn", "icon_entry_pig", "存钱罐", "PigRed"),
    ("HandBookBtn", "icon_entry_handbook", "图鉴", None),
    ("BoxBtn", "icon_entry_box", "推荐", None),
    ("PaiQainBtn", "icon_entry_technology", "研究", None),
]
DRAWER_CENTRE = (360, 940)
DRAWER_SIZE = (600, 460)
# The drawer's slots, from the panel's centre: the first, and the steps along a row and down to
# the next (EntryDrawer::kFirstSlot, kStep, kColumns). The drawer places the entries shown.
DRAWER_FIRST, DRAWER_STEP, DRAWER_COLUMNS = (-210, 100), (140, -130), 4


def drawer():
    """The entries of the activities, in a panel over the battle field opened from the bottom
    band's button, over a shade that takes every touch beside it (a tap there closes the panel,
    as its close button does). The piggy bank's entry is hidden in audit mode."""
    cx, cy = DRAWER_CENTRE
    pw, ph = DRAWER_SIZE
    buttons = []
    for i, (name, sprite, label, dot) in enumerate(DRAWER):
        col, row = i % DRAWER_COLUMNS, i // DRAWER_COLUMNS
        x = DRAWER_FIRST[0] + col * DRAWER_STEP[0]
        y = DRAWER_FIRST[1] + row * DRAWER_STEP[1]
        extra = []
        if name == "HandBookBtn":
            extra.append({"name": "Glow", "rect": {"size": [92, 92]},
                          "image": image("fx_sparkle", "#FFFFFF99")})
        button = entry(name, sprite, label, x, y, dot, extra)
        button["rect"] = {"position": [x, y], "size": button["rect"]["size"]}
        if name == "BoxBtn":
            button["active"] = False
        if name == "PigBtn":
            button["components"] = [{"type": "AuditHide"}]
        buttons.append(button)
    return {"name": "Drawer", "rect": fill(), "children": [
        {"name": "Toggle", "rect": rect(655, 74, 110, 110),
         "image": image("btn_round_orange", raycast=True),
         "button": {}, "children": [
             {"name": "Icon", "rect": {"position": [0, 10], "size": [60, 60]},
              "image": image("icon_gift_open")},
             {"name": "Label", "rect": {"position": [0, -34], "size": [110, 30]},
              "text": text("活动", 24)},
             {"name": "Dot", "active": False, "rect": {"position": [42, 40], "size": [24, 24]},
              "image": image("red_point")}]},
        sky_entry("SignBtn", "icon_entry_sign", "签到", 556, [
            {"name": "SignTask", "active": False, "rect": {"position": [22, 22], "size": [22, 22]},
             "image": image("red_point")},
            {"name": "SignAni", "rect": {"position": [-24, 24], "size": [26, 26]},
             "image": image("fx_sparkle")}]) | {"rect": rect(556, 80, 64, 64)},
        {"name": "Shade", "active": False, "rect": fill(),
         "image": image("", "#0A142080", raycast=True), "button": {}},
        {"name": "Panel", "active": False, "rect": rect(cx, cy, pw, ph),
         "image": image("panel_blue", raycast=True),
         "children": [{"name": "Title", "rect": {"position": [0, ph / 2 - 8], "size": [360, 80]},
                       "image": image("panel_header_blue"),
                       "children": [{"name": "Label", "rect": {"position": [0, 4],
                                                               "size": [300, 56]},
                                     "text": text("精彩活动", 34)}]}] + buttons + [
             {"name": "CloseBtn", "rect": {"position": [pw / 2 - 36, ph / 2 - 36],
                                           "size": [64, 64]},
              "image": image("btn_close", raycast=True), "button": {}}]},
    ], "components": [{"type": "EntryDrawer", "refs": {
        "Toggle": "Main/MainPage/Drawer/Toggle", "Panel": "Main/MainPage/Drawer/Panel",
        "Shade": "Main/MainPage/Drawer/Shade", "CloseBtn": "Main/MainPage/Drawer/Panel/CloseBtn",
        "Dot": "Main/MainPage/Drawer/Toggle/Dot",
        "Dots": [f"Main/MainPage/Drawer/Panel/{name}/{dot}" for name, _, _, dot in DRAWER if dot],
        "Entries": [f"Main/MainPage/Drawer/Panel/{name}" for name, _, _, _ in DRAWER]}}]}


# Where the stage text stands outside audit mode; in audit mode, where it moves away, the
# online-time reward and its countdown stand there instead.
STAGE_X = 400


def online_reward():
    """The online-time reward of audit mode in the top band: its icon, with its countdown (once
    due, the "claim" badge) and its name beside it, so nothing hangs below the band's upper part,
    where the open activities drawer reaches."""
    button = sky_entry("OnlineRewardBtn", "icon_entry_online", "在线奖励", STAGE_X - 40, [
        {"name": "LeaveTime", "rect": {"position": [76, 12], "size": [90, 32]},
         "text": text("", 26, INK, alignment="MiddleLeft")},
        {"name": "CanReward", "active": False, "rect": {"position": [72, 12], "size": [80, 30]},
         "image": image("", "#E5483AFF"),
         "children": [{"name": "Label", "rect": fill(), "text": text("可领取", 20)}]}])
    button["children"][0].update({"rect": {"position": [76, -18], "size": [90, 24]},
                                  "text": text("在线奖励", 20, INK, alignment="MiddleLeft")})
    return button


def main_page():
    """The heads-up display: the top band (avatar and level, coins and cash line, stage and enemy
    pressure, boss red packets, dividends, cash-out), the sign-in button and the activities
    drawer in the bottom band, and the drifting cloud."""
    x, y = COIN_POINT
    refs = {
        "Level": "Main/MainPage/HeadBtn/Level", "Money": "Main/MainPage/Money",
        "RMB": "Main/MainPage/RMB", "Stage": "Main/MainPage/StageGameObject/Stage",
        "EnemyNum": "Main/MainPage/StageGameObject/EnemyNum",
        "BossNum": "Main/MainPage/BossRedPocketBtn/BossRedPocketBg/BossNum",
        "BossRedPocketBg": "Main/MainPage/BossRedPocketBtn/BossRedPocketBg",
        "LeaveCount": "Main/Package/Energy/Count", "Water": "Main/Package/Energy/Tank/Water",
        "WaterValue": "Main/Package/Energy/Tank/Level",
        "HeadBtn": "Main/MainPage/HeadBtn", "BossRedPocketBtn": "Main/MainPage/BossRedPocketBtn",
        "BonusBtn": "Main/MainPage/BonusBtn", "WithdrawBtn": "Main/MainPage/WithDrawObj/WithdrawBtn",
        "WithDrawObj": "Main/MainPage/WithDrawObj", "Bg": "Main/MainPage/Bg",
        "StageGameObject": "Main/MainPage/StageGameObject",
        "SignBtn": "Main/MainPage/Drawer/SignBtn", "SignTask": "Main/MainPage/Drawer/SignBtn/SignTask",
        "SignAni": "Main/MainPage/Drawer/SignBtn/SignAni",
        "HandbookAni": "Main/MainPage/Drawer/Panel/HandBookBtn/Glow",
        "OnlineRewardBtn": "Main/MainPage/OnlineRewardBtn",
        "LeaveTime": "Main/MainPage/OnlineRewardBtn/LeaveTime",
        "CanRewardOnline": "Main/MainPage/OnlineRewardBtn/CanReward",
        "FlyRedObj": "Main/Effects/FlyRedObj", "FlyRedContent": "Main/Effects/FlyReds",
        "FlyEndPoint": "Main/Effects/Coin", "JumpMoney": "Main/Effects/JumpMoney",
        "flyBigRed": "Main/Effects/FlyBigRed", "FlyReward": "Main/Effects/FlyReward",
        "FlyButton": "Main/Effects/FlyReward",
    }
    for name, _, _, dot in DRAWER:
        refs[name] = f"Main/MainPage/Drawer/Panel/{name}"
        if dot:
            refs[dot] = f"Main/MainPage/Drawer/Panel/{name}/{dot}"
    return {
        "name": "MainPage", "rect": fill(),
        "components": [{"type": "MainPage", "refs": refs}],
        "children": [
            # The top band is solid, so what walks on the road below it never runs into it.
            {"name": "Band", "rect": rect(360, HUD_Y, 720, 98), "image": image("", "#8ED6FFFF")},
            {"name": "Cloud", "rect": fill(),
             "components": [{"type": "FxMainView", "refs": {
                 "FX_Cloud": "Main/MainPage/Cloud/FX_Cloud", "Left": "Main/MainPage/Cloud/Left",
                 "Right": "Main/MainPage/Cloud/Right"}}],
             "children": [
                 {"name": "FX_Cloud", "rect": rect(-120, 1232, 180, 70),
                  "image": image("fx_cloud", "#FFFFFFB0")},
                 {"name": "Left", "rect": rect(-120, 1232, 4, 4)},
                 {"name": "Right", "rect": rect(840, 1232, 4, 4)}]},
            {"name": "HeadBtn", "rect": rect(44, HUD_Y + 6, 68, 68),
             "image": image("icon_entry_user", raycast=True), "button": {},
             "children": [{"name": "Badge", "rect": {"position": [0, -36], "size": [64, 26]},
                           "image": image("", "#1F3F5FCC")},
                          {"name": "Level", "rect": {"position": [0, -36], "size": [64, 26]},
                           "text": text("Lv.1", 20)}]},
            # The backdrop of the coins and the cash line, which audit mode hides; the counters
            # stand beside it so the coins stay in sight there. The cash line is a cash feature
            # and goes with the backdrop in audit mode (the coins above say the same there).
            {"name": "Bg", "rect": rect(190, HUD_Y, 200, 84), "image": image("", "#FFFFFF80")},
            {"name": "Money", "rect": rect(220, HUD_Y + 19, 130, 40),
             "text": text("0", 30, INK, alignment="MiddleLeft")},
            {"name": "RMB", "rect": rect(190, HUD_Y - 22, 180, 30),
             "text": text("", 22, "#C0392BFF"), "components": [{"type": "AuditHide"}]},
            # The stage and the enemy pressure. Audit mode moves them up and right (to the bonus
            # button shifted by (-20, +15)), so their texts stay within 24 units above the centre
            # and 48 below, inside the band at either place.
            {"name": "StageGameObject", "rect": rect(STAGE_X, HUD_Y, 200, 96), "children": [
                {"name": "Stage", "rect": {"position": [0, 4], "size": [200, 40]},
                 "text": text("", 28, INK)},
                {"name": "EnemyNum", "rect": {"position": [0, -32], "size": [200, 30]},
                 "text": text("", 22, INK)}]},
            online_reward(),
            sky_entry("BossRedPocketBtn", "icon_entry_bossredpocket", "Boss红包", 536, [
                {"name": "BossRedPocketBg", "active": False,
                 "rect": {"position": [24, 24], "size": [30, 30]}, "image": image("red_point"),
                 "children": [{"name": "BossNum", "rect": fill(), "text": text("", 18)}]}]),
            sky_entry("BonusBtn", "icon_entry_bonus", "分红", 614),
            {"name": "WithDrawObj", "rect": fill(), "children": [
                sky_entry("WithdrawBtn", "icon_entry_withdraw", "提现", 686)]},
            drawer(),
        ],
    }

# The tutorial overlay: a shade over the whole screen that takes every touch, with the tutorial's
# own buy button over the real one, its two hero cells over grid cells 0 and 1 (the merged hero
# lands in cell 1, where the second one stood), the speech bubble, the drag picture and the
# cash-out prompt over the real cash-out button. The bubble's centre is the point the tutorial
# places; its tail points down at the target (up once mirrored), moved under it by the tutorial.
GUIDE_BUBBLE = (284, 96)


def guide_cell(name, index, active=False):
    x, y = centred(index % COLUMNS, index // COLUMNS, (CELL_STEP, CELL_STEP), GRID_CENTER)
    node = cell(index)
    node.update({"name": name, "active": active, "rect": rect(x, y, CELL_SIZE, CELL_SIZE)})
    refs = node["components"][0]["refs"]
    del refs["ItemImage"]
    refs["Hero"] = "./Figure"
    node["components"] = [{"type": "GuideItem", "refs": refs}]
    children = [c for c in node["children"] if c["name"] not in ("Item", "Lock")]
    del refs["LockImage"]
    figure = {"name": "Figure", "active": False, "rect": {"position": [0, 4], "size": [104, 104]},
              "components": [{"type": "Hero", "refs": {"HeroImage": "./Image"}}],
              "children": [{"name": "Image", "rect": fill(),
                            "image": image("hero_1", preserveAspect=True)}]}
    shadow = [i for i, c in enumerate(children) if c["name"] == "Shadow"][0]
    children.insert(shadow + 1, figure)
    node["children"] = children
    return node


def guide():
    bubble_w, bubble_h = GUIDE_BUBBLE
    buy = buy_button()
    buy_children = [c for c in buy["children"] if c["name"] not in ("Label", "Cost")]
    for child in buy_children:
        if child["name"] == "CostIcon":
            child["rect"] = {"position": [-2, -24], "size": [32, 32]}
    buy_children += [
        {"name": "Energy", "rect": {"position": [60, -24], "size": [100, 36]},
         "text": text("40/20", 26, "#FFF5C0FF", alignment="MiddleLeft")},
        {"name": "Hand", "rect": {"position": [112, -36], "size": [84, 84]}, "children": [
            {"name": "Image", "rect": {"size": [84, 84]}, "image": image("icon_hand"),
             "components": [{"type": "Animator",
                             "fields": {"controller": "anim/guide_tap.json"}}]}]},
    ]
    buy.update({"name": "BuyButton", "children": buy_children})
    draw_x, draw_y = 686, HUD_Y + 10
    return {
        "name": "Guide", "rect": fill(),
        "components": [{"type": "GuideManager", "refs": {
            "Grid": "Main/Package", "Overlay": "Main/Guide/Overlay",
            "BuyButton": "Main/Guide/Overlay/BuyButton",
            "BuyBtnText": "Main/Guide/Overlay/BuyButton/Energy",
            "BuyImg": "Main/Guide/Overlay/BuyButton/Icon",
            "Dialog": "Main/Guide/Overlay/Dialog", "DialogText": "Main/Guide/Overlay/Dialog/Text",
            "DialogBg": "Main/Guide/Overlay/Dialog/Bg",
            "DialogTail": "Main/Guide/Overlay/Dialog/Bg/Tail",
            "MergeItem1": "Main/Guide/Overlay/MergeItem1",
            "MergeItem2": "Main/Guide/Overlay/MergeItem2",
            "AttackItem": "Main/Guide/Overlay/AttackItem",
            "DragItem": "Main/Guide/Overlay/DragItem",
            "MergeHand": "Main/Guide/Overlay/MergeHand",
            "DrawButton": "Main/Guide/Overlay/DrawButton",
            "DrawAni": "Main/Guide/Overlay/DrawAni"}}],
        "children": [{"name": "Overlay", "active": False, "rect": fill(), "children": [
            {"name": "Shade", "rect": fill(), "image": image("", "#0A1420A8", raycast=True)},
            buy,
            guide_cell("MergeItem1", 0),
            guide_cell("MergeItem2", 1),
            guide_cell("AttackItem", 2),
            {"name": "MergeHand", "active": False, "rect": rect(*centred(0, 0, (CELL_STEP, CELL_STEP),
                                                                        GRID_CENTER), 1, 1),
             "children": [{"name": "Hand", "rect": {"position": [26, -40], "size": [84, 84]},
                           "image": image("icon_hand"),
                           "components": [{"type": "Animator", "fields": {
                               "controller": "anim/guide_slide.json"}}]}]},
            {"name": "Dialog", "active": False, "rect": rect(360, 640, bubble_w, bubble_h + 20),
             "children": [
                 {"name": "Bg", "rect": {"size": [bubble_w, bubble_h + 20]}, "children": [
                     {"name": "Tail", "rect": {"position": [0, -(bubble_h / 2) - 7],
                                               "size": [40, 34]},
                      "image": image("arrow_down")},
                     {"name": "Body", "rect": {"position": [0, 7.5], "size": [bubble_w, bubble_h]},
                      "image": image("panel_round", "#FFF8E7FF")}]},
                 {"name": "Text", "rect": {"position": [0, 7.5], "size": [bubble_w - 24, bubble_h - 16]},
                  "text": text("", 28, INK, wrap=True)}]},
            {"name": "DrawAni", "active": False, "rect": rect(draw_x, draw_y, 96, 96),
             "children": [
                 {"name": "Glow", "rect": {"size": [96, 96]}, "image": image("fx_sparkle"),
                  "components": [{"type": "Animator",
                                  "fields": {"controller": "anim/pulse.json"}}]},
                 {"name": "Hand", "rect": {"position": [-66, -6], "size": [72, 72],
                                           "rotation": -50},
                  "children": [{"name": "Image", "rect": {"size": [72, 72]},
                                "image": image("icon_hand"),
                                "components": [{"type": "Animator", "fields": {
                                    "controller": "anim/guide_tap.json"}}]}]}]},
            # The prompt's pivot is its bottom edge, so the bubble placed from it hangs clear
            # below the button.
            {"name": "DrawButton", "active": False,
             "rect": dict(rect(draw_x, draw_y - 32, 64, 64), pivot=[0.5, 0]),
             "image": image("icon_entry_withdraw", raycast=True), "button": {}},
            {"name": "DragItem", "active": False, "rect": rect(0, 0, 112, 112),
             "children": [{"name": "Image", "rect": fill(),
                           "image": image("hero_1", preserveAspect=True)}]},
        ]}],
    }


def layout():
    return {"objects": [
        # The services both scenes keep: after the start scene these copies are not built.
        {"include": "game_services"},
        {"name": "Boot", "rect": fill(), "components": [{"type": "MainSceneBoot"}]},
        # The scene's lowest back handler: the quit question, once every window and panel drawn
        # above has been closed.
        {"name": "Main", "rect": fill(), "components": [{"type": "QuitOnBack"}], "children": [
            # Flat colours are plain fills (no sprite): far cheaper for the software renderer
            # than stretched pictures. The field and the board cover the screen between the bands.
            {"name": "Sky", "rect": rect(360, 1231, 720, 98), "image": image("", "#8ED6FFFF")},
            {"name": "Ground", "rect": rect(360, 70, 720, 140), "image": image("", "#EAF6FFFF")},
            battle_field(), package(), main_page(), drag_layer(), effects(), guide()]},
        {"name": "UI", "rect": fill(),
         "components": [{"type": "UIManager", "refs": {"AllUI": "UI/*"}}],
         "children": [{"include": name} for name in windows.NAMES]},
        {"include": "ui_services"},
    ]}


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description="Writes the main scene's layout.")
    parser.add_argument("--out", type=pathlib.Path, default=OUT,
                        help="file to write (the windows' layouts go beside it)")
    out = parser.parse_args().out
    # The windows go beside the main layout.
    windows.write_all(out.parent)
    out.write_text(json.dumps(layout(), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print(f"wrote {out}")
