/*
 * Day checks on tick values and a days-and-hours countdown text, all reckoned in whole units by
 * integer division.
 */
#include "core/TimeUtils.h"

#include "core/Utils.h"

#include <algorithm>

namespace zeph {

engine::Ticks TimeUtils::WholeDaysSince(engine::Ticks start) {
    return std::max<engine::Ticks>(engine::Clock::Today() - start, 0) / engine::Clock::kTicksPerDay;
}

bool TimeUtils::IsDailyFirst(engine::Ticks time) {
    return time < engine::Clock::Today();
}

std::string TimeUtils::GetDayCountDownTime(int second, std::string_view format) {
    // For 90 000 seconds this gives 1 day and 1 hour.
    const int days = second / 86'400;
    const int hours = second / 3'600 % 24;
    return Utils::Format(format, {std::to_string(days), std::to_string(hours)});
}

}  // namespace zeph
