"""The key-value tuning table: every key the game reads, its value and what it tunes.

Money amounts are coins (10 000 coins make one yuan); chances named "Pro" that are fractions
are 0 to 1. The audit-mode table is the same: every amount there is shown as coins.
"""

from .cashout import BONUS_OPEN_DATE
from .schema import record

KEYS = [
    # Energy: a purchase costs one; it regenerates up to the cap, rewards may pass the cap.
    ("NewPlayerEnergy", "40", "新玩家初始体力"),
    ("MaxEnergy", "40", "体力自动恢复上限；体力不足时看视频补满到此值"),
    ("CreateEnergyTime", "30", "秒：恢复一点体力"),
    ("EnergyDailyCount", "50", "每日福利可领取的免费体力次数"),
    ("EnergyDailyFLAchieveBtnCD", "30", "秒：每日福利领体力按钮冷却"),
    ("EnergyFSADPro", "0.3", "每日福利领体力后插屏/全屏广告概率(0-1)"),
    ("FreeEnergy", "300", "万分比：普通合成后赠送体力的概率"),
    ("MergeEnergy", "5", "合成赠送的体力"),
    ("RewardEnergLevel", "10", "英雄最高等级超过此值后，每个新等级奖励5体力"),
    ("MaxLevelEnergy", "30", "两个满级英雄合成奖励的体力"),
    # Battle: waves every 5 s; a level is lost when more enemies than the limit are alive.
    ("TotalEnemy", "30", "场上敌人上限，超过即失败"),
    ("enemyDelaySeconds", "1", "秒：同一波敌人出场间隔"),
    ("EnemyNextTime", "3", "秒：普通关敌人出完后的宽限时间"),
    ("BossNextTime", "10", "秒：Boss关敌人出完后的宽限时间"),
    ("minScale", "0.6", "敌人出场缩放"),
    ("maxScale", "1", "敌人走完一段路后的缩放"),
    ("LevelRewardCoe", "0.3", "击杀奖励系数：系数x(3x(敌人等级/5)+5)金币"),
    ("LevelRewardMax", "5", "金币：单次击杀奖励上限"),
    # Red pockets and money bags.
    ("bossMoneyMin", "300", "金币：Boss红包下限(含)"),
    ("bossMoneyMax", "800", "金币：Boss红包上限(不含)"),
    ("gameLevelUpMoneyMin", "50", "金币：过关红包下限(含)"),
    ("gameLevelUpMoneyMax", "150", "金币：过关红包上限(不含)"),
    ("PackageMoneyTimeMin", "60", "秒：格子红包出现间隔下限(含)"),
    ("PackageMoneyTimeMax", "180", "秒：格子红包出现间隔上限(不含)"),
    ("RedBagMoreMin", "100", "金币：格子红包不超过2个时金额下限(含)"),
    ("RedBagMoreMax", "300", "金币：格子红包不超过2个时金额上限(不含)"),
    ("RedBagLessMin", "30", "金币：格子红包3个及以上时金额下限(含)"),
    ("RedBagLessMax", "100", "金币：格子红包3个及以上时金额上限(不含)"),
    ("FlyRedPocketCD", "120", "秒：漂浮红包间隔"),
    ("FlyRedPocketDailyCount", "10", "每日漂浮红包个数"),
    ("FlyRedPocketMoneyMin", "50", "金币：漂浮红包下限(含)"),
    ("FlyRedPocketMoneyMax", "150", "金币：漂浮红包上限(含)"),
    ("AdGetMoneyLimit", "500", "金币：红包达到此值只能看视频领取，低于此值可直接领或看视频翻倍"),
    # Advertisements.
    ("ADCD", "3", "秒：激励视频播放后的冷却"),
    ("FeedAdDelaySeconds", "2.5", "秒：弹窗按钮在信息流广告后延迟可点"),
    ("AdFeedAdDelaySeconds", "2.5", "秒：领钱窗口看视频按钮延迟可点"),
    ("RewardViewInteractionAdPro", "0.2", "奖励确认窗口后插屏广告概率(0-1)"),
    ("RewardViewInteractionAdDelaySeconds", "1", "秒：插屏广告延迟"),
    # Experience by source (ELevelUpExpType 1 to 7).
    ("LevelUpExp_1", "10", "经验：看完激励视频"),
    ("LevelUpExp_2", "15", "经验：领取任务奖励"),
    ("LevelUpExp_3", "2", "经验：合成英雄"),
    ("LevelUpExp_4", "10", "经验：合成出新的最高等级英雄"),
    ("LevelUpExp_5", "3", "经验：领取红包"),
    ("LevelUpExp_6", "5", "经验：抽奖"),
    ("LevelUpExp_7", "20", "经验：签到"),
    # Beginner hints, screens and activities.
    ("GuideMaxLevel", "5", "英雄最高等级不超过此值时显示合成/购买提示"),
    ("GuideStopSeconds", "8", "秒：无操作多久后显示提示"),
    ("RecommendationLimitLevel", "8", "英雄最高等级达到此值后显示推荐按钮"),
    ("MaxLv", "72", "图鉴进度的最高等级"),
    ("RouletteCount", "5", "每个时段的抽奖次数(每天0点、12点、18点三个时段)"),
    ("RouletteAdCountList", "4,7,10", "时段内第几次抽奖需要看视频"),
    ("BonusOpenTime", BONUS_OPEN_DATE, "分红功能开放日期(第1天)"),
]


def table():
    return [record("Config", key=key, value=value, desc=desc) for key, value, desc in KEYS]
