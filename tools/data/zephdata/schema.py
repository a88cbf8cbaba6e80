"""Field layouts of every table record, in the declared order of the game's record types.

Types: "int" (32-bit), "long" (64-bit), "float", "text", "flag". Every generated record is
checked against its layout, so the data cannot drift from the game's record types.
"""

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1
INT64_MIN, INT64_MAX = -(2**63), 2**63 - 1


def _fields(layout):
    """Layout from "name:type name:type ..."."""
    return [tuple(field.split(":")) for field in layout.split()]


# The shop and the technology table share one record layout.
_STUDY_ITEM = _fields(
    "TechID:int Desc:text IconName:text PerNeedTime:int AwardType:int AwardCount:float "
    "LookAdvertising:int WatchCount:int ResourcesPicture:text")

# Table name -> fields of its record type, in declared order.
LAYOUTS = {
    "Bonus": _fields(
        "day:int dailyEachOneBonus:float baseBonusPeopleCount:int newlyAddBonusPeopleCount:int "
        "todayAdIncome:float totalAdIncome:float"),
    "Cell": _fields("ID:int Level:int"),
    "Config": _fields("key:text value:text desc:text"),
    "Enemy": _fields(
        "type:int ImageName:text baseHealth:float moveSpeed:float healthRadio:long isBoss:int"),
    "Hero": _fields(
        "Level:int Name:text ImageName:text HurtInformation:text CriticalStrike:text Attack:long "
        "AttackRange:float AttackSpeed:float Critical:int BulletType:text BulletSpeed:float "
        "AttackVoice:text BuyFSAdRate:int MergeFSAdPro:int MergeRedPocketPro:int "
        "LittleRedPocketPro:int MergeRedPocketMin:int MergeRedPocketMax:int BuyLevelMin:int "
        "BuyLevelMax:int MergeFlyRedPocketMin:int MergeFlyRedPocketMax:int"),
    "Level": _fields(
        "id:int wave:int type:int num:int level:int redPocektPro:float speed:float start:int"),
    "LevelUp": _fields(
        "Level:int LevelUpExp:int LevelUpRewardType:int LevelUpRewardCount:int LevelUpAddExp:int"),
    "LevelUpReward": _fields("Level:int Name:text Icon:text LevelUpRewardCount:float"),
    "OnlineReward": _fields("id:int seconds:int rewardType:int rewardCount:int"),
    "PigLevel": _fields("level:int needAdCoin:int costAdCoin:int pigIcon:text money:int"),
    "Robot": _fields("id:int nickName:text photo:text"),
    "Roulette": _fields(
        "index:int rewardType:int count:int rewardName:text icon:text weight:int ad:int"),
    "SevenGoal": _fields(
        "day:int type:int desc:text icon:text maxProgress:int score:int rewardtype:int "
        "rewardName:text money:int"),
    "SevenGoalWithDrawItem": _fields("id:int maxProgress:int amount:float actualAmount:float"),
    "Shop": _STUDY_ITEM,
    "SignOnlineReward": _fields("min:int rewardType:int rewardCount:int rewardIcon:text"),
    "Sign": _fields("day:int rewardType:int rewardCount:int rewardIcon:text"),
    "Task": _fields(
        "taskId:text preTaskId:text tabType:int taskType:int needCount:int desc:text "
        "rewardType:int rewardCount:int rewardIcon:text rewardName:text window:text sort:int"),
    "Technology": _STUDY_ITEM,
    "WinPhoneMisc": _fields(
        "openFunction:flag addTurnCountStartLevel:int startTime:text endTime:text "
        "huaWeiChipMax:int RMBChipMax:int signPhoneChipStr:text"),
    "WinPhoneNoticeConfig": _fields("id:int desc:text prob:int"),
    "WinPhoneRobotConfig": _fields("id:text nickName:text"),
    "WinPhoneTurntableRewards": _fields(
        "round:int rewardIndex:int rewardType:int rewardName:text count:int weight:int "
        "maxDrawCount:int"),
    "WithDraw": _fields("id:int amount:float costAdCoin:text maxCount:int"),
    "WithDrawNewPlayer": _fields(
        "id:int unlockLevel:int amount:float randomRatioMin:float randomRatioMax:float "
        "withDrawCoin:int"),
    "WithDrawVideo": _fields(
        "id:int amount:float randomRatioMin:float randomRatioMax:float number:int"),
}


def _checked(table, name, kind, value):
    where = f"{table}.{name}"
    if kind == "text":
        if not isinstance(value, str):
            raise TypeError(f"{where}: text expected, got {value!r}")
        return value
    if kind == "flag":
        if not isinstance(value, bool):
            raise TypeError(f"{where}: flag expected, got {value!r}")
        return value
    if kind == "float":
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            raise TypeError(f"{where}: number expected, got {value!r}")
        return float(value)
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError(f"{where}: integer expected, got {value!r}")
    low, high = (INT32_MIN, INT32_MAX) if kind == "int" else (INT64_MIN, INT64_MAX)
    if not low <= value <= high:
        raise ValueError(f"{where}: {value} does not fit a {kind}")
    return value


def record(table, **fields):
    """One record of `table` with every field of its layout, in layout order."""
    layout = LAYOUTS[table]
    unknown = set(fields) - {name for name, _ in layout}
    if unknown:
        raise KeyError(f"{table}: unknown fields {sorted(unknown)}")
    missing = [name for name, _ in layout if name not in fields]
    if missing:
        raise KeyError(f"{table}: missing fields {missing}")
    return {name: _checked(table, name, kind, fields[name]) for name, kind in layout}
