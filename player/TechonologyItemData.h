#pragma once

#include "engine/json/Json.h"
#include "player/StudyTable.h"

#include <cstdint>

namespace zeph {

// State of one study or exchange item.
struct TechonologyItemData {
    std::int32_t Id = 0;                        // item number
    std::int32_t StudyState = 0;                // study state number (BookItemState)
    std::int32_t TodayCurrentStudyCount = 0;    // studies started (or exchanges made) today
    double LastTotalSeconds = 0;                // start of the current study, seconds since 1970
    StudyTable Table = StudyTable::Technology;  // the table of the item; missing in older saves

    ZEPH_RECORD(TechonologyItemData, Id, StudyState, TodayCurrentStudyCount, LastTotalSeconds,
                Table)
};

}  // namespace zeph
