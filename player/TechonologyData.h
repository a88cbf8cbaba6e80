#pragma once

#include "engine/json/Json.h"
#include "player/StudyTable.h"
#include "player/TechonologyItemData.h"

#include <cstdint>
#include <vector>

namespace zeph {

// The study timers and exchange counts of the player: one entry per item used, found by its
// table and number, so a study and an exchange with the same number keep entries of their own.
struct TechonologyData {
    double ResetLastTotalDays = 0;           // day count of the last daily reset
    std::vector<TechonologyItemData> Datas;  // one entry per item used

    ZEPH_RECORD(TechonologyData, ResetLastTotalDays, Datas)

    // The entry of item `id` of `table`; a new entry (everything else 0) is appended when there
    // is none. The reference holds until the next entry is appended.
    TechonologyItemData& GetData(StudyTable table, std::int32_t id);
    // The start of a new day: every entry whose row (in its own table) has a daily count above
    // 0 starts the day at 0, and a study collected beyond its count can be started again.
    void newDay();
};

}  // namespace zeph
