"""Field layouts of every table record, in the declared order of the game's record types.

Types: "int" (32-bit), "long" (64-bit), "float", "text", "flag". Every generated record is
checked against its layout, so the data cannot drift from the game's record types.
"""

INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1
INT64_MIN, INT64_MAX = -(2**63), 2**63 - 1

LAYOUTS = {
    "Config": [("key", "text"), ("value", "text"), ("desc", "text")],
    "Hero": [
        ("Level", "int"), ("Name", "text"), ("ImageName", "text"),
        ("HurtInformation", "text"), ("CriticalStrike", "text"), ("Attack", "long"),
        ("AttackRange", "float"), ("AttackSpeed", "float"), ("Critical", "int"),
        ("BulletType", "text"), ("BulletSpeed", "float"), ("AttackVoice", "text"),
        ("BuyFSAdRate", "int"), ("MergeFSAdPro", "int"), ("MergeRedPocketPro", "int"),
        ("LittleRedPocketPro", "int"), ("MergeRedPocketMin", "int"),
        ("MergeRedPocketMax", "int"), ("BuyLevelMin", "int"), ("BuyLevelMax", "int"),
        ("MergeFlyRedPocketMin", "int"), ("MergeFlyRedPocketMax", "int"),
    ],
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
