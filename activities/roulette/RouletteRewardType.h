#pragma once

namespace zeph {

// Kinds of roulette prize (the roulette table's rewardType).
enum class RouletteRewardType {
    Energy = 1,      // energy, free or after a video ("ui_getEnergy")
    RedPocket = 2,   // coins in a red pocket ("ui_getmoney")
    Box = 3,         // gift boxes for the grid ("ui_getBox")
    AuditMoney = 4,  // coins in audit mode ("ui_getAuditMoney")
};

}  // namespace zeph
