/*
 * Answers whether the turntable is open and how many chips the sign-ins gave, reading the first
 * record for both. The sign-in total is summed from the parsed list, so a text that does not parse
 * gives 0, just as an empty table does.
 */
#include "config/tables/WinPhoneMiscTbl.h"

#include "config/tables/IntListText.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <numeric>

namespace zeph {

const WinPhoneMiscConfig* WinPhoneMiscTbl::First() const {
    return list.empty() ? nullptr : &list.front();
}

bool WinPhoneMiscTbl::IsOpen(std::string_view sevenDayStartTime, int sevenDayNowDay) const {
    const WinPhoneMiscConfig* misc = First();
    // Tested before the date is parsed, so a switched-off activity logs no date error.
    if (!misc || !misc->openFunction || sevenDayNowDay == -1) {
        return false;
    }
    const std::optional<engine::Ticks> start = engine::Clock::ParseDate(sevenDayStartTime);
    if (!start) {
        engine::Log::Error("seven-day start date \"" + std::string(sevenDayStartTime) +
                           "\" does not parse; the turntable stays closed");
        return false;
    }
    // The comparison is strict: at the start instant itself the turntable is still closed.
    return *start < engine::Clock::Now();
}

std::vector<int32_t> WinPhoneMiscTbl::SignPhoneChipList() const {
    const WinPhoneMiscConfig* misc = First();
    if (!misc) {
        return {};
    }
    std::optional<std::vector<int32_t>> chips = IntListText::Parse(misc->signPhoneChipStr);
    if (!chips) {
        engine::Log::Error("signPhoneChipStr \"" + misc->signPhoneChipStr +
                           "\" is not a list of integers");
        return {};
    }
    return std::move(*chips);
}

int32_t WinPhoneMiscTbl::GetSignPhoneCount(int hasSignCount) const {
    const std::vector<int32_t> chips = SignPhoneChipList();
    // Clamped so that the sum stays inside the list: for "1,2,3" a count of 2 gives 3, 5 gives 6
    // and -1 gives 0.
    const auto count =
        static_cast<std::ptrdiff_t>(std::clamp(hasSignCount, 0, static_cast<int>(chips.size())));
    return std::accumulate(chips.begin(), chips.begin() + count, 0);
}

}  // namespace zeph
