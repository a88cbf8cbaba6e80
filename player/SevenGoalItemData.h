#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// Progress of one seven-day goal.
struct SevenGoalItemData {
    std::int32_t Day = 0;              // event day 1 to 7
    std::int32_t Type = 0;             // goal kind (a seven-day goal type number)
    std::int32_t CurrentProgress = 0;  // counted so far
    std::int32_t MaxProgress = 0;      // needed to complete
    std::int32_t Status = 0;           // 0 in progress, 1 claimable, 2 claimed

    ZEPH_RECORD(SevenGoalItemData, Day, Type, CurrentProgress, MaxProgress, Status)
};

}  // namespace zeph
