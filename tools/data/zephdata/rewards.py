"""Reward kinds shared by the activity tables, and their audit-mode equivalents.

Outside audit mode money rewards are cash red pockets; in audit mode the same amounts are plain
coins ("audit money") with a coin icon, since cash features are hidden there.
"""

from . import icons

# Money amounts from this one on can only be taken after a video (key "AdGetMoneyLimit");
# smaller ones offer a plain take or a doubled one after a video.
AD_ONLY_MONEY = 500
# The reward kind number of coins paid in audit mode, the same in every table that has it.
AUDIT_MONEY = 4


class Reward:
    """One reward of an activity: its kind and amount, named and drawn as the mode shows it."""

    MONEY, ENERGY, BOX = "money", "energy", "box"

    def __init__(self, kind, count):
        self.kind, self.count = kind, count

    def name(self, audit):
        return {self.MONEY: "金币" if audit else "红包", self.ENERGY: "体力",
                self.BOX: "礼盒"}[self.kind]

    def icon(self, audit):
        return {self.MONEY: icons.COIN if audit else icons.RED_POCKET, self.ENERGY: icons.ENERGY,
                self.BOX: icons.BOX}[self.kind]

    def label(self, audit):
        """Name with amount, as the wheels show it."""
        if self.kind == self.MONEY:
            return f"{self.count}金币" if audit else f"{self.count}金币红包"
        return f"{self.name(audit)}x{self.count}"


def money(count):
    return Reward(Reward.MONEY, count)


def energy(count):
    return Reward(Reward.ENERGY, count)


def box(count):
    return Reward(Reward.BOX, count)


def kind_number(numbers, reward, audit):
    """The table's number for the reward's kind; money becomes audit money in audit mode."""
    return AUDIT_MONEY if audit and reward.kind == Reward.MONEY else numbers[reward.kind]
