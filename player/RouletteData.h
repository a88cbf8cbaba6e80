#pragma once

#include "engine/json/Json.h"
#include "engine/time/Clock.h"

#include <array>
#include <cstdint>
#include <string>

namespace zeph {

// The draws of the roulette and the lucky draw, counted per period of the day: from 00:00, 12:00
// and 18:00 to the next start hour. The operations change the record only; callers save it.
struct RouletteData {
    // Start hours of the day's periods, in order.
    static constexpr std::array<int, 3> Hours{0, 12, 18};

    std::int32_t TodayCount = 0;     // draws made in the current period
    std::int32_t LastResetHour = 0;  // start hour of the period of the last restart
    std::string LastResetDate;       // day of that period, "yyyy-MM-dd" ("" in older saves)

    ZEPH_RECORD(RouletteData, TodayCount, LastResetHour, LastResetDate)

    // The start hour of the period an hour of the day (0 to 23) lies in.
    static int PeriodStartHour(int hour);
    // Restarts the count (0) when `now` lies in another period than the last restart, comparing
    // the day and the start hour, and records the period; true when the record changed. A record
    // without a day (an older save) keeps its count when its start hour is the current one, and
    // takes today as its day.
    bool CheckReset(engine::Ticks now);
};

}  // namespace zeph
