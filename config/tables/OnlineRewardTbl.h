#pragma once

#include "config/TableClass.h"

#include <cstdint>

namespace zeph {

// The repeating online-time reward of the main screen.
struct OnlineRewardConfig {
    int32_t id{};           // reward id
    int32_t seconds{};      // online seconds needed since the last claim
    int32_t rewardType{};   // 1 money (shown as coins), 2 energy
    int32_t rewardCount{};  // reward amount

    ZEPH_RECORD(OnlineRewardConfig, id, seconds, rewardType, rewardCount)
};

// The online-time rewards of the main screen.
class OnlineRewardTbl : public TableClass<OnlineRewardConfig> {
public:
    ZEPH_TABLE_NAMES(OnlineRewardTbl, OnlineRewardConfig)

    // Reward kind paid as money.
    static constexpr int RewardType_Money = 1;

    // The reward to offer after `rewardedId` was taken: always the first record (the reward
    // repeats), or nullptr for an empty table.
    const OnlineRewardConfig* NextReward(int rewardedId) const;
};

}  // namespace zeph
