#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// State of one study item.
struct TechonologyItemData {
    std::int32_t Id = 0;                      // item number
    std::int32_t StudyState = 0;              // study state number
    std::int32_t TodayCurrentStudyCount = 0;  // studies started today
    double LastTotalSeconds = 0;              // start of the current study, seconds since 1970

    ZEPH_RECORD(TechonologyItemData, Id, StudyState, TodayCurrentStudyCount, LastTotalSeconds)
};

}  // namespace zeph
