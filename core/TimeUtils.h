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
    // The format (for example "{0}天{1}小时") with {0} = whole days and {1} = the remaining whole
    // hours of `second`.
    static std::string GetDayCountDownTime(int second, std::string_view format);
};

}  // namespace zeph
