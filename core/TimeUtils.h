#pragma once

#include "engine/time/Clock.h"

#include <string>
#include <string_view>

namespace zeph {

// Date arithmetic of the daily activities.
class TimeUtils {
public:
    // True when the local moment lies before today's 00:00:00, i.e. belongs to an earlier day.
    static bool IsDailyFirst(engine::Ticks time);
    // Whole days from the local moment `start` to today's 00:00:00, never below 0 (a clock set
    // back before `start` counts as the same day).
    static engine::Ticks WholeDaysSince(engine::Ticks start);
    // The format (for example "{0}天{1}小时") with {0} = whole days and {1} = the remaining whole
    // hours of `second`.
    static std::string GetDayCountDownTime(int second, std::string_view format);
};

}  // namespace zeph
