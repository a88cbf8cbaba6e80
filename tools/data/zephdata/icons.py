"""Sprite names the tables use; the art set draws every one of them."""

COIN = "icon_coin"
CASH = "icon_cash"
ENERGY = "icon_energy"
BOX = "icon_box"
RED_POCKET = "icon_redpocket"
AD_COIN = "icon_adcoin"
PHONE = "icon_phone"
CHIP_PHONE = "icon_chip_phone"
CHIP_HF = "icon_chip_hf"
CHIP_JD = "icon_chip_jd"
CHIP_AIR = "icon_chip_air"
CHIP_RMB = "icon_chip_rmb"

HEAD_COUNT = 15


def pig(level):
    return f"icon_pig_{level}"


def study(number):
    return f"icon_study_{number}"


def level_up(number):
    return f"icon_levelup_{number}"


def head(number):
    """Avatar picture, cycling through the available heads."""
    return f"icon_head_{(number - 1) % HEAD_COUNT + 1}"


def hero(level):
    return f"hero_{level}"


def enemy(kind):
    return f"enemy_{kind}"


def bullet(kind):
    """Picture of a projectile kind, for drawing a shot without its skeleton."""
    return f"zidan_{kind}"
