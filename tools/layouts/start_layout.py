#!/usr/bin/env python3
"""Writes assets/layouts/start.json, the start scene: the title, the loading bar, the age-rating
badge and notice, the real-name panel with its user agreement, and the tip panel, over the
shared services and the game services both scenes keep.

Run it after changing the texts or places below:  tools/layouts/start_layout.py
"""
import argparse
import json
import pathlib

from main_layout import fill, image, rect, text

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "layouts" / "start.json"

BROWN, DARK, SKY = "#8A4A12FF", "#5A3A1AFF", "#1E5A8CFF"
HEALTH = ("抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n"
          "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。")
AGE_NOTICE = ("1、本游戏是一款休闲益智类游戏，适用于年满12周岁及以上的用户，"
              "建议未成年人在家长监护下使用游戏产品。\n\n"
              "2、本游戏基于合成与塔防玩法，没有基于真实历史和人物的改编内容，"
              "画面风格卡通，不含血腥暴力与恐怖内容。\n\n"
              "3、本游戏中有用户实名认证系统，未成年人无法进入游戏；"
              "游戏内不提供付费充值服务。")
AGREEMENT = ("欢迎使用本游戏。按照国家防沉迷规定，进入游戏前需要完成实名认证。\n\n"
             "1、您提交的姓名和身份证号只用于向实名认证服务核验身份，"
             "本游戏不在设备上保存您的姓名和证件号码。\n\n"
             "2、认证结果仅保存年龄和认证状态，用于判断是否允许进入游戏。\n\n"
             "3、未满18周岁的用户无法进入游戏。")


def label(value, size, color="#FFFFFFFF", **extra):
    return {"name": "Label", "rect": fill(), "text": text(value, size, color, **extra)}


def button(name, x, y, w, h, sprite, caption, size=34):
    """A button with a centred caption; (x, y) is its centre in the parent."""
    return {"name": name, "rect": {"position": [x, y], "size": [w, h]},
            "image": image(sprite, raycast=True), "button": {},
            "children": [label(caption, size)]}


def close_button(name):
    return {"name": name, "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                                   "position": [-24, -24], "size": [72, 72]},
            "image": image("btn_close", raycast=True), "button": {}}


def window(name, w, h, sprite, title, children, active=False):
    """A full-screen dimmer that takes the pointer, with a titled panel in the middle."""
    return {"name": name, "active": active, "rect": fill(),
            "image": image("", "#000000A0", raycast=True),
            "children": [{"name": "Panel", "rect": {"size": [w, h]}, "image": image(sprite),
                          "children": [
                              {"name": "Title", "rect": {"anchorMin": [0.5, 1],
                                                         "anchorMax": [0.5, 1],
                                                         "position": [0, -60],
                                                         "size": [w - 160, 60]},
                               "text": text(title, 40, BROWN)}] + children}]}


def body(value, y, w, h, size=28):
    return {"name": "Body", "rect": {"position": [0, y], "size": [w, h]},
            "text": text(value, size, DARK, wrap=True, alignment="UpperLeft", lineSpacing=1.2)}


def input_field(name, y, hint, limit):
    return {"name": name, "rect": {"position": [0, y], "size": [480, 80]},
            "image": image("input_bg", raycast=True),
            "input": {"characterLimit": limit,
                      "refs": {"textComponent": "./Text", "placeholder": "./Placeholder"}},
            "children": [
                {"name": "Text", "rect": {"size": [440, 60]},
                 "text": text("", 32, DARK, alignment="MiddleLeft")},
                {"name": "Placeholder", "rect": {"size": [440, 60]},
                 "text": text(hint, 30, "#B09A80FF", alignment="MiddleLeft")}]}


def title():
    heroes = [("hero_3", -190, 0, 150), ("hero_12", 0, 30, 190), ("hero_7", 190, 0, 150)]
    return {"name": "Title", "rect": fill(), "children": [
        {"name": "Name", "rect": rect(360, 1010, 640, 140),
         "text": text("合成英雄", 104, "#FFFFFFFF")},
        {"name": "Slogan", "rect": rect(360, 910, 640, 60),
         "text": text("合成更强的英雄，守住每一条道路", 34, SKY)},
        {"name": "Heroes", "rect": rect(360, 640, 720, 260), "children": [
            {"name": sprite, "rect": {"position": [x, y], "size": [size, size]},
             "image": image(sprite, preserveAspect=True)} for sprite, x, y, size in heroes]},
    ]}


def age_badge():
    return {"name": "BtnAge", "rect": rect(84, 1180, 112, 136),
            "image": image("", "#00000000", raycast=True), "button": {},
            "children": [
                {"name": "Badge", "rect": {"position": [0, 16], "size": [96, 96]},
                 "image": image("circle_bg"),
                 "children": [label("12+", 36, "#2E7D32FF")]},
                {"name": "Caption", "rect": {"position": [0, -52], "size": [112, 32]},
                 "text": text("适龄提示", 22, SKY)}]}


def progress():
    return {"name": "Progress", "rect": rect(360, 250, 600, 120), "children": [
        {"name": "Loading", "rect": {"position": [0, 36], "size": [600, 40]},
         "text": text("正在加载游戏资源…", 28, SKY)},
        {"name": "Bar", "rect": {"position": [0, -16], "size": [560, 32]},
         "image": image("bar_back"),
         "slider": {"interactable": False, "value": 0, "refs": {"fillRect": "./Fill"}},
         "children": [{"name": "Fill", "rect": fill(), "image": image("bar_fill")}]}]}


def id_panel():
    return window("IdPanel", 600, 800, "panel_window", "实名认证", [
        body("根据国家防沉迷规定，请使用本人有效身份证件完成实名认证。", 220, 500, 100),
        input_field("NameInput", 80, "请输入真实姓名", 20),
        input_field("IdInput", -30, "请输入18位身份证号", 18),
        button("BtnSure", 0, -170, 300, 96, "btn_green", "提交认证", 36),
        {"name": "BtnXieyi", "rect": {"position": [0, -280], "size": [360, 52]},
         "image": image("", "#00000000", raycast=True), "button": {},
         "children": [label("阅读《用户协议》", 28, "#1E7BD8FF")]},
    ]) | {"components": [{"type": "IdPage", "refs": {
        "btnSure": "Start/IdPanel/Panel/BtnSure",
        "btnXieyi": "Start/IdPanel/Panel/BtnXieyi",
        "btnClose": "Start/Agreement/Panel/BtnClose",
        "txtName": "Start/IdPanel/Panel/NameInput",
        "txtId": "Start/IdPanel/Panel/IdInput",
        "tipObj": "Start/Agreement"}}]}


def layout():
    start = {
        "name": "Start", "rect": fill(),
        "components": [{"type": "StartPage", "refs": {
            "ProgressSlider": "Start/Progress/Bar", "TipsObj": "Start/TipPanel",
            "Tips": "Start/TipPanel/Panel/Message", "SureTipBtn": "Start/TipPanel/Panel/BtnOk",
            "idPanel": "Start/IdPanel", "BtnAge": "Start/BtnAge",
            "BtnCloseAge": "Start/AgeNotice/Panel/BtnCloseAge", "AgeObj": "Start/AgeNotice"}}],
        "children": [
            {"name": "Bg", "rect": fill(), "image": image("bg_main")},
            title(),
            age_badge(),
            progress(),
            {"name": "Health", "rect": rect(360, 90, 700, 80),
             "text": text(HEALTH, 20, "#4A7CA8FF", wrap=True, lineSpacing=1.3)},
            window("AgeNotice", 600, 700, "panel_window", "适龄提示", [
                body(AGE_NOTICE, -30, 504, 480), close_button("BtnCloseAge")]),
            id_panel(),
            # Over the ID panel, and dimming the whole screen.
            window("Agreement", 600, 700, "panel_window", "用户协议", [
                body(AGREEMENT, -30, 504, 480), close_button("BtnClose")]),
            window("TipPanel", 560, 420, "panel_small", "提示", [
                {"name": "Message", "rect": {"position": [0, 20], "size": [500, 160]},
                 "text": text("", 30, DARK, wrap=True)},
                button("BtnOk", 0, -120, 240, 88, "btn_green", "确定", 36)]),
        ]}
    return {"objects": [{"include": "ui_services"}, {"include": "game_services"}, start]}


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description="Writes the start scene's layout.")
    parser.add_argument("--out", type=pathlib.Path, default=OUT, help="file to write")
    out = parser.parse_args().out
    out.write_text(json.dumps(layout(), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print(f"wrote {out}")
