#!/usr/bin/env python3
"""Writes assets/layouts/main.json, the main scene: the battle field with one hero slot per grid
cell, the merge grid, the buy button, the energy tank, the sell area, the hints and the drag
copy, then the windows (written from tools/layouts/windows.py, included here) and the shared
services.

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
from zephdata.cashout import BONUS_OPEN_DATE  # noqa: E402  the dividend pool's day 1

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
            {"type": "Hero", "fields": {"CanAttack": True},
             "refs": {"Animator": ".", "Skeleton": "./Skeleton", "HeroImage": "./Image"}},
        ],
        "children": [
            {"name": "Shadow", "rect": {"position": [0, -36], "size": [64, 24]},
             "image": image("cell_shadow")},
            {"name": "Skeleton", "active": False, "rect": {"size": [HERO_SIZE, HERO_SIZE]},
             "components": [{"type": "SkeletonAnimation", "fields": {"loop": True}}]},
            {"name": "Image", "rect": {"size": [HERO_SIZE, HERO_SIZE]},
             "image": image("hero_1", preserveAspect=True)},
        ],
    }


def road():
    sand = "#E2C48BFF"
    edge = "#B98E52FF"
    pieces = [("Top", 360, 1150, 664, 44), ("Bottom", 360, 718, 664, 44),
              ("Left", 50, 934, 44, 476), ("Right", 670, 934, 44, 476)]
    children = []
    for name, x, y, w, h in pieces:
        children.append({"name": name + "Edge", "rect": rect(x, y, w + 8, h + 8),
                         "image": image("", edge)})
    for name, x, y, w, h in pieces:
        children.append({"name": name, "rect": rect(x, y, w, h), "image": image("", sand)})
    return {"name": "Road", "rect": fill(), "children": children}


def battle_field():
    return {
        "name": "Battle",
        "rect": fill(),
        "components": [{"type": "BattleManager", "refs": {"HeroList": "Main/Battle/Heroes/*"}}],
        "children": [
            {"name": "Field", "rect": rect(360, 934, 720, 496),
             "image": image("", "#8CCB6AFF")},
            road(),
            {"name": "Heroes", "rect": fill(),
             "children": [hero_slot(i) for i in range(COLUMNS * ROWS)]},
        ],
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
        "components": [{"type": "EnergyGauge", "refs": {
            "LeaveCount": "./Count", "Water": "./Tank/Water", "WaterValue": "./Tank/Level"}}],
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
            "Cells": "Main/Package/Cells/*", "DragItem": "Main/Package/DragItem",
            "BuyBtn": "Main/Package/BuyBtn", "BuyItemLabel": "Main/Package/BuyBtn/Label",
            "ItemIcon": "Main/Package/BuyBtn/Icon", "SellObj": "Main/Package/Sell",
            "BuyGuide": "Main/Package/BuyGuide", "MergeGuide": "Main/Package/MergeGuide"}}],
        "children": [
            {"name": "Board", "rect": rect(GRID_CENTER[0], GRID_CENTER[1], 720, 556),
             "image": image("", "#5B3A22E6")},
            {"name": "Cells", "rect": fill(), "children": [cell(i) for i in range(cells)]},
            energy_counter(),
            buy_button(),
            sell_area(),
            {"name": "BuyGuide", "active": False, "rect": rect(430, 160, 84, 84),
             "image": image("icon_hand_down")},
            {"name": "MergeGuide", "active": False, "rect": rect(0, 0, 1, 1),
             "children": [{"name": "Hand", "rect": {"position": [26, -34], "size": [84, 84]},
                           "image": image("icon_hand")}]},
            {"name": "DragItem", "active": False, "rect": rect(0, 0, 112, 112),
             "children": [{"name": "Image", "rect": fill(),
                           "image": image("hero_1", preserveAspect=True)}]},
        ],
    }


def layout():
    return {"objects": [
        # The host bridge sits on an object of its own name: the host application addresses
        # its answers (video, full-screen ad, WeChat login) to "SDKManager".
        {"name": "SDKManager", "rect": fill(),
         "components": [{"type": "SDKManager", "fields": {"BonusOpenTime": BONUS_OPEN_DATE}}]},
        {"name": "Managers", "rect": fill(),
         "components": [{"type": "DataManager"}, {"type": "MainSceneBoot"}]},
        # The dividend pool's schedule; it keeps its object across scene changes.
        {"name": "Dividends", "rect": fill(),
         "components": [{"type": "RobotTask"}, {"type": "BonusRobotTask"}]},
        {"name": "Main", "rect": fill(), "children": [
            # Flat colours are plain fills (no sprite): far cheaper for the software renderer
            # than stretched pictures. The field and the board cover the screen between the bands.
            {"name": "Sky", "rect": rect(360, 1231, 720, 98), "image": image("", "#8ED6FFFF")},
            {"name": "Ground", "rect": rect(360, 70, 720, 140), "image": image("", "#EAF6FFFF")},
            battle_field(), package()]},
        {"name": "UI", "rect": fill(),
         "components": [{"type": "UIManager", "refs": {"AllUI": "UI/*"}}],
         "children": [{"include": name} for name in windows.NAMES]},
        {"include": "ui_services"},
    ]}


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description="Writes the main scene's layout.")
    parser.add_argument("--out", type=pathlib.Path, default=OUT, help="file to write")
    out = parser.parse_args().out
    if out == OUT:
        # The committed scene comes with the committed windows it includes.
        windows.write_all()
    out.write_text(json.dumps(layout(), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print(f"wrote {out}")
