#pragma once

#include "config/TableClass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

// One goal of one day of the seven-day event.
struct SevenGoalConfig {
    int32_t day{};             // event day, 1 to 7
    int32_t type{};            // goal kind (SevenGoalType)
    std::string desc{};        // description; every "x" stands for maxProgress
    std::string icon{};        // icon
    int32_t maxProgress{};     // target
    int32_t score{};           // event points granted when claimed
    int32_t rewardtype{};      // audit-mode reward kind: 2 energy, 3 box, 4 audit money
    std::string rewardName{};  // reward name shown in audit mode
    int32_t money{};           // reward amount (coins outside audit mode)

    ZEPH_RECORD(SevenGoalConfig, day, type, desc, icon, maxProgress, score, rewardtype, rewardName,
                money)
};

// The goals of the seven-day event.
class SevenGoalTbl : public TableClass<SevenGoalConfig> {
public:
    ZEPH_TABLE_NAMES(SevenGoalTbl, SevenGoalConfig)

    // The first goal of that day and kind, or nullptr.
    const SevenGoalConfig* GetSevenGoalItemByDayType(int day, int type) const;
    // Every goal of that day, in table order.
    std::vector<const SevenGoalConfig*> GetSevenGoalItemByDay(int day) const;
};

}  // namespace zeph
