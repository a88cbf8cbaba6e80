#!/usr/bin/env python3
"""Generates the game's tables and texts from the formulas and lists in zephdata/.

    python3 tools/data/generate.py [--assets DIR] [--sprites FILE]

Writes DIR/Config/*.json (normal tables), DIR/Config_Audit/*.json (audit-mode tables),
DIR/Config/zhhans.txt and DIR/Config/zhhans_audit.txt (texts), and FILE, the sprite names the
tables and texts use (default: the repository's assets/ and tools/data/sprite_names.txt).
Re-running it reproduces the committed files byte for byte; tools/data/balance.py plays the
result to check the balance.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from zephdata import (activities, battle, cashout, config_keys, heroes, icons,  # noqa: E402
                      progression, robots, study, texts, winphone)
from zephdata.output import table_text, write_text  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))


def tables(audit):
    """Every table of one set by table name. The audit set holds every table as well, so no
    lookup can miss there; its rewards pay coins, energy or boxes instead of cash, and its cash
    options are switched off."""
    return {
        "Bonus": cashout.bonus_table(),
        "Cell": battle.cell_table(),
        "Config": config_keys.table(),
        "Enemy": battle.enemy_table(),
        "Hero": heroes.table(),
        "Level": battle.level_table(),
        "LevelUp": progression.level_up_table(audit),
        "LevelUpReward": progression.level_up_reward_table(audit),
        "OnlineReward": activities.online_reward_table(),
        "PigLevel": progression.pig_level_table(),
        "Robot": robots.robot_table(),
        "Roulette": activities.roulette_table(audit),
        "SevenGoal": activities.seven_goal_table(audit),
        "SevenGoalWithDrawItem": cashout.seven_goal_withdraw_table(),
        "Shop": study.shop_table(),
        "Sign": activities.sign_table(audit),
        "SignOnlineReward": activities.sign_online_reward_table(audit),
        "Task": activities.task_table(audit),
        "Technology": study.technology_table(audit),
        "WinPhoneMisc": winphone.misc_table(audit),
        "WinPhoneNoticeConfig": winphone.notice_table(),
        "WinPhoneRobotConfig": robots.winphone_robot_table(),
        "WinPhoneTurntableRewards": winphone.turntable_table(),
        "WithDraw": cashout.withdraw_table(audit),
        "WithDrawNewPlayer": cashout.withdraw_new_player_table(),
        "WithDrawVideo": cashout.withdraw_video_table(audit),
    }


# Record fields that name a sprite.
SPRITE_FIELDS = {
    "Enemy": ["ImageName"], "Hero": ["ImageName"], "LevelUpReward": ["Icon"],
    "PigLevel": ["pigIcon"], "Robot": ["photo"], "Roulette": ["icon"], "SevenGoal": ["icon"],
    "Shop": ["IconName", "ResourcesPicture"], "Sign": ["rewardIcon"],
    "SignOnlineReward": ["rewardIcon"], "Task": ["rewardIcon"],
    "Technology": ["IconName", "ResourcesPicture"],
}


def _natural(name):
    """Sort key that puts hero_2 before hero_10."""
    stem, _, number = name.rpartition("_")
    return (stem, int(number)) if number.isdigit() else (name, -1)


def sprite_names(sets):
    names = {icons.bullet(kind) for kind in heroes.BULLET_KINDS}
    for audit, by_name in sets.items():
        names |= texts.sprite_names(audit)
        for table, fields in SPRITE_FIELDS.items():
            names |= {row[field] for row in by_name[table] for field in fields if row[field]}
    return sorted(names, key=_natural)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(REPO, "assets"),
                        help="assets folder to write into")
    parser.add_argument("--sprites", default=os.path.join(HERE, "sprite_names.txt"),
                        help="file to write the sprite names into")
    args = parser.parse_args()
    sets = {False: tables(False), True: tables(True)}
    for audit, folder in ((False, "Config"), (True, "Config_Audit")):
        for name, records in sets[audit].items():
            write_text(os.path.join(args.assets, folder, name + ".json"), table_text(records))
        text_name = "zhhans_audit.txt" if audit else "zhhans.txt"
        write_text(os.path.join(args.assets, "Config", text_name), texts.text(audit))
    write_text(args.sprites, "\n".join(sprite_names(sets)) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
