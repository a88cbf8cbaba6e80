#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <vector>

namespace zeph {

// Level-up rewards already claimed; entries are only ever added.
struct LevelUpRewardData {
    std::vector<std::int32_t> RewardRecords;  // Level of every level-up record claimed

    ZEPH_RECORD(LevelUpRewardData, RewardRecords)

    // True when the reward of this level has been claimed.
    bool IsClaimed(std::int32_t level) const;
    // True when a reward up to this player level is still to claim: outside audit mode a
    // level-up record carrying a reward, in audit mode a record of the level-up reward table.
    bool HasRedPoint(std::int32_t playerLevel, bool inAudit) const;
};

}  // namespace zeph
