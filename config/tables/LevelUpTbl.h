#pragma once

#include "config/TableClass.h"

#include <cstdint>

namespace zeph {

// One player level of the experience curve and the reward it carries.
struct LevelUpConfig {
    int32_t Level{};               // player level
    int32_t LevelUpExp{};          // experience needed to leave this level
    int32_t LevelUpRewardType{};   // 1 money, 2 cash-out, 3 energy, 4 audit money, 5 box; 0 none
    int32_t LevelUpRewardCount{};  // amount of that reward
    int32_t LevelUpAddExp{};       // bonus experience granted when the reward is claimed

    ZEPH_RECORD(LevelUpConfig, Level, LevelUpExp, LevelUpRewardType, LevelUpRewardCount,
                LevelUpAddExp)
};

// The player experience curve, one record per level; looked up by condition on Level.
class LevelUpTbl : public TableClass<LevelUpConfig> {
public:
    ZEPH_TABLE_NAMES(LevelUpTbl, LevelUpConfig)
};

}  // namespace zeph
