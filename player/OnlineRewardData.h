#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// The main screen's repeating online-time reward.
struct OnlineRewardData {
    double OnlineTime = 0;        // seconds since the reward was last taken
    std::int32_t RewardedId = 0;  // id of the last reward taken

    ZEPH_RECORD(OnlineRewardData, OnlineTime, RewardedId)
};

}  // namespace zeph
