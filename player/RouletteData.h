#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// Roulette counters of the player.
struct RouletteData {
    std::int32_t TodayCount = 0;     // spins today
    std::int32_t LastResetHour = 0;  // hour of the last counter reset

    ZEPH_RECORD(RouletteData, TodayCount, LastResetHour)
};

}  // namespace zeph
