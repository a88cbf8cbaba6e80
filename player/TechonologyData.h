#pragma once

#include "engine/json/Json.h"
#include "player/TechonologyItemData.h"

#include <vector>

namespace zeph {

// The study timers of the player.
struct TechonologyData {
    double ResetLastTotalDays = 0;           // day count of the last daily reset
    std::vector<TechonologyItemData> Datas;  // one entry per study item used

    ZEPH_RECORD(TechonologyData, ResetLastTotalDays, Datas)
};

}  // namespace zeph
