#pragma once

#include "engine/json/Json.h"
#include "player/SevenGoalItemData.h"
#include "player/WithDrawInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

// The seven-day goal event of the player.
struct SevenGoalData {
    bool IsEnd = false;                    // the event is over
    std::string StartTime;                 // first event day, "yyyy-MM-dd"
    std::int32_t LastDay = 0;              // event day seen last
    std::int32_t CurrentProgress = 0;      // event score total
    std::vector<SevenGoalItemData> Goals;  // goals of every day
    std::vector<WithDrawInfo> WithDraws;   // cash milestones

    ZEPH_RECORD(SevenGoalData, IsEnd, StartTime, LastDay, CurrentProgress, Goals, WithDraws)
};

}  // namespace zeph
