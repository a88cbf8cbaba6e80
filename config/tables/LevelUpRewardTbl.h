#pragma once

#include "config/TableClass.h"

#include <cstdint>
#include <string>

namespace zeph {

// A level-up reward as the audit-mode reward window lists it.
struct LevelUpRewardConfig {
    int32_t Level{};             // player level of the reward
    std::string Name{};          // reward name
    std::string Icon{};          // reward icon
    float LevelUpRewardCount{};  // reward amount

    ZEPH_RECORD(LevelUpRewardConfig, Level, Name, Icon, LevelUpRewardCount)
};

// The level-up rewards of the audit-mode red point.
class LevelUpRewardTbl : public TableClass<LevelUpRewardConfig> {
public:
    ZEPH_TABLE_NAMES(LevelUpRewardTbl, LevelUpRewardConfig)
};

}  // namespace zeph
