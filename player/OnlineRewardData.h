#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// The main screen's repeating online-time reward: the time counts from the last reward taken.
// The operations change the record only; callers save.
struct OnlineRewardData {
    double OnlineTime = 0;        // seconds since the reward was last taken
    std::int32_t RewardedId = 0;  // id of the last reward taken

    ZEPH_RECORD(OnlineRewardData, OnlineTime, RewardedId)

    // Counts `t` seconds of play.
    void UpdateTime(double t) { OnlineTime += t; }
    // The reward `id` was taken: the time for the next one starts from 0.
    void Reward(std::int32_t id) {
        OnlineTime = 0;
        RewardedId = id;
    }
    // A new day: no time counted, no reward taken.
    void Reset() { Reward(0); }
};

}  // namespace zeph
