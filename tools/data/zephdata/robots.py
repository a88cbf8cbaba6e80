"""Nicknames of the simulated players: the dividend list and the turntable notices."""

from . import icons
from .schema import record

ADJECTIVES = ["快乐的", "安静的", "爱笑的", "勇敢的", "迷路的", "追风的", "会飞的", "努力的",
              "睡不醒的", "可爱的", "淡定的", "幸运的"]
NOUNS = ["小熊", "橘子", "月亮", "星星", "少年", "猫咪", "鲸鱼", "兔子", "向日葵", "咸鱼", "风筝",
         "柠檬"]
PHRASES = ["江南烟雨", "一叶知秋", "浅笑安然", "半夏微凉", "清风徐来", "北城以北", "南风知我意",
           "人间值得", "岁月静好", "山川湖海", "老王", "阿杰", "小美", "大刘", "晴天", "木子李",
           "陈皮", "阿紫", "飞鱼", "糖果"]

ROBOT_COUNT = 120
NOTICE_ROBOT_COUNT = 30


def nicknames():
    """Every nickname once, mixed in a fixed order (a stride through the combinations)."""
    combined = [a + n for a in ADJECTIVES for n in NOUNS] + PHRASES
    stride = 37  # a prime that does not divide the count, so each name comes exactly once
    assert len(combined) % stride
    return [combined[(i * stride) % len(combined)] for i in range(len(combined))]


def robot_table():
    names = nicknames()
    return [record("Robot", id=number, nickName=names[number - 1], photo=icons.head(number))
            for number in range(1, ROBOT_COUNT + 1)]


def winphone_robot_table():
    names = nicknames()[ROBOT_COUNT:] + nicknames()
    return [record("WinPhoneRobotConfig", id=f"winphone_robot_{number}",
                   nickName=names[number - 1])
            for number in range(1, NOTICE_ROBOT_COUNT + 1)]
