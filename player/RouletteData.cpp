/*
 * Maps the clock to a period's start hour and restarts the draw count when the day or that hour
 * changes.
 */
#include "player/RouletteData.h"

namespace zeph {

int RouletteData::PeriodStartHour(int hour) {
    int start = Hours.front();
    // Hours ascend, so the last match wins: 13 passes 0 and 12, giving 12.
    for (const int from : Hours) {
        if (from <= hour) {
            start = from;
        }
    }
    return start;
}

bool RouletteData::CheckReset(engine::Ticks now) {
    const int start = PeriodStartHour(engine::Clock::ToLocal(now).hour);
    const std::string day = engine::Clock::FormatDate(now);
    if (start == LastResetHour && LastResetDate == day) {
        return false;
    }
    if (start != LastResetHour || !LastResetDate.empty()) {
        TodayCount = 0;
    }
    LastResetHour = start;
    LastResetDate = day;
    return true;
}

}  // namespace zeph
