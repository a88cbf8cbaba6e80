"""The Chinese texts of every localisation key, for the normal and the audit-mode text.

Texts are formats: {0}, {1} ... stand for the arguments the game passes. The audit-mode text is
the normal one with every cash word turned into coins.
"""

from . import icons

# Why money came in (EGetMoneyType 1 to 17): the money log's text and the offer's icon.
MONEY_SOURCES = [
    "升级奖励", "任务奖励", "抽奖奖励", "签到奖励", "在线奖励", "格子红包", "出售英雄", "七日奖励",
    "幸运转盘", "提现", "击败敌人", "合成红包", "新人提现", "每日福利", "漂浮红包", "通关红包",
    "研究奖励",
]

TEXTS = {
    # Grid and battle
    "tips_fullPackage": "格子已满，合成英雄腾出空位吧",
    "tipsView_full": "格子已满，请先合成或出售英雄",
    "buy_nextLevel": "Lv.{0}",
    "lock_level": "通关第{0}章第{1}关后解锁",
    "fail_text": "敌人太多，防线失守了！合成更强的英雄再来挑战吧",
    "addValue": "+{0}",
    "game_level": "第{0}章 第{1}关",
    "now_enemy1": "敌人 {0}/{1}",
    "now_enemy2": "敌人较多 {0}/{1}",
    "now_enemy3": "危险！敌人 {0}/{1}",
    "buy_energy": "{0}/{1}",
    "lv_prefix": "Lv.{0}",
    "bossRedPocektNotExits": "暂无可领取的Boss红包",
    "seven_end": "七日活动已结束",
    "battle_win": "过关！",
    "battle_lose": "防线失守",
    # Start-up, real name, network, host
    "start_updatepackage": "发现新版本，请更新后继续游戏",
    "IdAuthentic_age": "根据防沉迷规定，未成年人暂时无法进入游戏",
    "IdAuthentic_fail": "实名认证失败，请核对姓名和身份证号后重试",
    "IdAuthentic_failMax": "实名认证多次失败，请稍后再试",
    "IdAuthentic_network": "网络不通，实名认证未能完成，请检查网络后重试",
    "connect_fail": "连接服务器失败，请检查网络后重试",
    "net_error": "网络异常，请稍后重试",
    "save_failed": "进度保存失败，请检查存储空间，游戏会自动重试",
    "adcdtiming": "视频准备中，请{0}秒后再试",
    "rewardadfail": "视频未看完，无法获得奖励",
    "BindedWeChat_Fail": "微信绑定失败，请重试",
    "BindedWeChat_Success": "微信绑定成功",
    # Reward pop-ups
    "money_rule": "{0}元",
    "money_rule1": "约{0}元",
    "money_name": "{0}金币",
    "getmoney_title": "红包",
    "bossmoney_title": "Boss红包",
    "bossmoney_caption": "击败Boss，红包奖励到手",
    "box_name": "礼盒x{0}",
    "getfree_energy": "体力不足，观看视频领取体力",
    "getvideo_energy": "观看视频领取体力",
    "message_des_energy": "获得体力",
    "message_des_money": "获得红包",
    "message_des_maxLevel": "满级合成奖励体力",
    "message_des_box": "获得礼盒",
    "message_des_phoneChip": "获得旗舰手机碎片",
    "message_des_phone2Chip": "获得折叠手机碎片",
    "message_des_moneyChip": "获得现金碎片",
    "message_des_jd1Chip": "获得50元购物卡碎片",
    "message_des_jd2Chip": "获得100元购物卡碎片",
    "message_des_hf1Chip": "获得50元话费碎片",
    "message_des_hf2Chip": "获得100元话费碎片",
    "message_des_airChip": "获得空气净化器碎片",
    # Cash-out and daily benefits
    "withDraw_tips3": "请先完成前一档提现",
    "withdraw_CountNotEnough": "该档位提现次数已用完",
    "not_sufficient_funds": "余额不足",
    "withdraw_adCoinNotEnough": "视频币不足，多看视频可获得视频币",
    "withdraw_left1": "新人专享",
    "withdraw_left": "剩余{0}次",
    "withdraw_needPrior": "请先提现{0}元档位",
    "withdraw_adCoin": "视频币：{0}/{1}",
    "choose_money": "请选择提现金额",
    "withdraw_noWeChat": "请先绑定微信",
    "withdraw_success": "提现申请成功，请留意微信到账",
    "withdraw_fail": "提现失败，请稍后重试",
    "withdraw_haveDone": "已经领取过了",
    "withdraw_processNotEnough": "进度不足",
    "withdrawvideo_price": "{0}元",
    "withdrawvideo_caption": "看视频涨进度，进度满即可提现",
    "withdrawvideo_take": "提现",
    "withdrawvideo_showProgressText": "进度满后可提现{0}元",
    "withdrawvideo_showtip": "进度已增加，继续观看视频可更快提现",
    "withdrawvideo_cd": "请{0}秒后再领取",
    "withdrawvideo_rewardenergy": "领取成功，体力+1",
    # Win-a-phone turntable
    "win_phoneNotOpen": "活动未开启",
    "win_phone_no_drawtimes": "今日抽奖次数已用完，明天再来吧",
    "win_phone_noCount": "抽奖次数不足",
    "win_phone_left_times": "剩余次数：{0}",
    "win_phone_tips_desc":
        "1.每天可抽奖10次，首次免费，之后每次需观看视频\\n"
        "2.每次抽奖获得一种奖品的碎片\\n3.集齐碎片后填写收货信息即可兑换",
    "dh_item_phone1Chip": "旗舰手机碎片",
    "dh_item_phone2Chip": "折叠手机碎片",
    "dh_item_jd1Chip": "50元购物卡碎片",
    "dh_item_jd2Chip": "100元购物卡碎片",
    "dh_item_hf1Chip": "50元话费碎片",
    "dh_item_hf2Chip": "100元话费碎片",
    "dh_item_airChip": "空气净化器碎片",
    "dh_item_moneyChip": "现金碎片",
    # Roulette, sign-in, tasks, seven-day goals
    "roulette_nocount": "抽奖次数已用完，请稍后再来",
    "sign_haveSignToday": "今天已经签到过了",
    "online_timeNotEnough": "在线时长不足",
    "task_progress": "{0}/{1}",
    "task_cannotreward": "任务未完成",
    "task_rewarded": "奖励已领取",
    "day": "第{0}天",
    "qrmb_1": "{0}/{1}",
    "qrmb_3": "还未到这一天哦",
    "qrmb_5": "{0}天{1}小时",
    "qrmb_8": "积分不足",
    "qrmb_9": "{0}金币",
    # Study and shop
    "technology_left": "今日剩余{0}/{1}次",
    "shop_left": "今日剩余{0}/{1}次",
    "leftcountNoEnough": "今日次数已用完",
    "shop_fail": "金币不足",
    # Level-up rewards, handbook, piggy bank, dividends
    "levelup_text": "提升等级可领取丰厚奖励",
    "levelupreward_desc": "达到{0}级",
    "levelupreward_exp": "经验+{0}",
    "levelupreward_rewardtype1": "{0}金币",
    "levelupreward_rewardtype2": "提现{0}元",
    "levelupreward_rewardtype3": "体力x{0}",
    "levelupreward_rewardtype4": "金币x{0}",
    "levelupreward_rewardtype5": "礼盒x{0}",
    "levelupreward_cannotreward": "等级不足，无法领取",
    "levelupreward_rewarded": "已领取",
    "handbook_attack1": "物攻：{0}",
    "handbook_attack2": "魔攻：{0}",
    "handbook_attack3": "神攻：{0}",
    "handbook_attack4": "普攻：{0}",
    "handbook_critical1": "爆伤几率：{0}%",
    "handbook_critical2": "暴击几率：{0}%",
    "handbook_critical3": "增伤几率：{0}%",
    "handbook_critical4": "狂暴几率：{0}%",
    "pig_fenhong": "每栋楼昨日分红{0}元",
    "pig_food": "可用视频次数{0}，每次喂养消耗{1}",
    "adCion_NotEnough": "视频次数不足",
    "pig_up3": "存钱罐已满级",
    "bouns_get1": "合成英雄可获得分红",
    "bouns_title4": "每日分红",
    "bouns_fenhong": "{0}元/栋",
    "bouns_get": "获得分红楼",
    "bouns_empty": "今天还没有新获得分红楼的玩家",
    "bouns_detail_title": "分红规则",
    "bouns_detail_notice1_title": "什么是分红？",
    "bouns_detail_notice1_desc": "每天的广告收益会分给所有分红楼的持有者。",
    "bouns_detail_notice2_title": "如何获得分红楼？",
    "bouns_detail_notice2_desc": "观看视频喂养存钱罐，存钱罐升级即可获得分红资格。",
    "bouns_detail_notice3_title": "分红什么时候发放？",
    "bouns_detail_notice3_desc": "每天中午12点结算前一天的分红。",
    # Tutorial
    "guide_1": "点击购买第一个英雄",
    "guide_2": "再买一个英雄",
    "guide_3": "把两个相同的英雄拖到一起合成",
    "guide_5": "恭喜获得红包，点这里提现",
}

# Audit mode shows cash as coins.
AUDIT_TEXTS = {
    "money_rule": "{0}金币",
    "money_rule1": "{0}金币",
    "message_des_money": "获得金币",
    "getmoney_title": "金币",
    "bossmoney_title": "Boss奖励",
    "bossmoney_caption": "击败Boss，金币奖励到手",
    "withdrawvideo_price": "{0}金币",
    "withdrawvideo_caption": "看视频涨进度，进度满即可领取",
    "withdrawvideo_take": "领取",
    "withdrawvideo_showProgressText": "进度满后可领取{0}金币",
    "levelupreward_rewardtype2": "金币x{0}",
    "pig_fenhong": "每栋楼昨日产出{0}金币",
    "bouns_fenhong": "{0}金币/栋",
    "bouns_get1": "合成英雄可获得金币",
    "bouns_title4": "每日产出",
    "guide_5": "恭喜获得金币，点这里查看",
}


def money_source_entries(audit):
    """"redRecord_" + N: the money log text and, after a comma, the offer's icon."""
    icon = icons.COIN if audit else icons.RED_POCKET
    return {f"redRecord_{n}": f"{text},{icon}" for n, text in enumerate(MONEY_SOURCES, start=1)}


def text(audit):
    """The key-value text, one "key=value" line per key, grouped as above."""
    entries = dict(TEXTS)
    entries.update(money_source_entries(audit))
    if audit:
        entries.update(AUDIT_TEXTS)
    title = "审核模式文本" if audit else "游戏文本"
    lines = [f"// {title}：key=value，{{0}} {{1}} 为参数，\\n 为换行"]
    lines += [f"{key}={value}" for key, value in entries.items()]
    return "\n".join(lines) + "\n"


def sprite_names(audit):
    """The icons the texts name (the money offer's icon)."""
    return {entry.split(",", 1)[1] for entry in money_source_entries(audit).values()}
