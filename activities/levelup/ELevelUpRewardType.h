#pragma once

namespace zeph {

// The reward a level of the experience curve carries (LevelUpRewardType of the level-up
// records); 0 or below means none.
enum class ELevelUpRewardType {
    Money = 1,       // coins through "ui_getmoney"
    WithDraw = 2,    // a cash-out, through "ui_withdraw"
    Energy = 3,      // energy through "ui_getEnergy"
    AuditMoney = 4,  // coins of audit mode through "ui_getAuditMoney"
    Box = 5,         // gift boxes through "ui_getBox"
};

}  // namespace zeph
