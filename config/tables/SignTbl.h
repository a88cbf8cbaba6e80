#pragma once

#include "config/TableClass.h"

#include <cstdint>
#include <string>

namespace zeph {

// The sign-in reward of one day of the seven-day cycle.
struct SignConfig {
    int32_t day{};             // cycle day
    int32_t rewardType{};      // one of the SignTbl reward kinds
    int32_t rewardCount{};     // reward amount
    std::string rewardIcon{};  // icon shown in audit mode

    ZEPH_RECORD(SignConfig, day, rewardType, rewardCount, rewardIcon)
};

// The daily sign-in rewards, one record per cycle day in day order.
class SignTbl : public TableClass<SignConfig> {
public:
    ZEPH_TABLE_NAMES(SignTbl, SignConfig)

    // Reward kinds of the sign-in table.
    static constexpr int RewardType_Money = 1;
    static constexpr int RewardType_Energy = 2;
    static constexpr int RewardType_Box = 3;
    static constexpr int RewardType_AuditMoney = 4;
};

}  // namespace zeph
