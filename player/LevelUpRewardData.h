#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <vector>

namespace zeph {

// Level-up rewards already claimed.
struct LevelUpRewardData {
    std::vector<std::int32_t> RewardRecords;  // claimed player levels

    ZEPH_RECORD(LevelUpRewardData, RewardRecords)
};

}  // namespace zeph
