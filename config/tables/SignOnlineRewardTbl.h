#pragma once

#include "config/TableClass.h"

#include <cstdint>
#include <string>

namespace zeph {

// One online-time milestone of the sign-in screen.
struct SignOnlineRewardConfig {
    int32_t min{};             // online minutes needed today
    int32_t rewardType{};      // one of the SignOnlineRewardTbl reward kinds
    int32_t rewardCount{};     // reward amount
    std::string rewardIcon{};  // icon

    ZEPH_RECORD(SignOnlineRewardConfig, min, rewardType, rewardCount, rewardIcon)
};

// The four online-time milestones, in ascending order of minutes.
class SignOnlineRewardTbl : public TableClass<SignOnlineRewardConfig> {
public:
    ZEPH_TABLE_NAMES(SignOnlineRewardTbl, SignOnlineRewardConfig)

    // Reward kinds of the milestone table.
    static constexpr int RewardType_Money = 1;
    static constexpr int RewardType_Energy = 2;
};

}  // namespace zeph
