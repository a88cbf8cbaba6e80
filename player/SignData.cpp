/*
 * Tracks two things with different lifetimes in one record: the sign-in dates of a seven-day cycle
 * and the online milestones of the current day. Check renews only the cycle and ResetDaily only
 * the daily part, so a new day needs both; Init sets both. Sign-in dates are compared as text, so
 * an entry of SignTimeList counts only in the exact form FormatDate writes.
 */
#include "player/SignData.h"

#include "config/TableManager.h"
#include "config/tables/SignOnlineRewardTbl.h"
#include "core/TimeUtils.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "ui/TipsView.h"

#include <algorithm>
#include <optional>

namespace zeph {

namespace {

// Today's date, "yyyy-MM-dd".
std::string Today() {
    return engine::Clock::FormatDate(engine::Clock::Now());
}

// Whole days from a cycle's first day to today (never below 0), or nullopt when the first day
// does not parse.
std::optional<engine::Ticks> DaysSince(const std::string& startTime) {
    const std::optional<engine::Ticks> start = engine::Clock::ParseDate(startTime);
    if (!start) {
        return std::nullopt;
    }
    return TimeUtils::WholeDaysSince(*start);
}

}  // namespace

void SignData::Init() {
    StartTime = Today();
    SignTimeList.clear();
    OnlineRewardGet.clear();
    OnlineTime = 0;
}

bool SignData::Check() {
    const std::optional<engine::Ticks> days = DaysSince(StartTime);
    if (!days) {
        engine::Log::Warning("sign-in: StartTime \"" + StartTime +
                             "\" does not parse; a new cycle starts today");
    }
    // A cycle begun on the 1st gives 6 on the 7th and goes on; the 8th gives 7 and starts a new
    // one. After a longer absence the new cycle starts today, not on a multiple of seven days.
    if (days && *days < kCycleDays) {
        return false;
    }
    StartTime = Today();
    SignTimeList.clear();
    return true;
}

void SignData::ResetDaily() {
    OnlineRewardGet.clear();
    OnlineTime = 0;
}

void SignData::UpdateTime(double t) {
    OnlineTime += t;
}

int SignData::GetCurDayNum() const {
    const engine::Ticks days = DaysSince(StartTime).value_or(0);
    // Until Check renews an expired cycle the day stays at 7: 0 days gives 1, 6 gives 7 and 20
    // still gives 7. The cap comes before the cast, so a huge day count cannot overflow the int.
    return static_cast<int>(std::min<engine::Ticks>(days + 1, kCycleDays));
}

std::string SignData::DateOfDay(int day) const {
    const std::optional<engine::Ticks> start = engine::Clock::ParseDate(StartTime);
    if (!start) {
        return {};
    }
    // Day 3 of a cycle begun on the 1st is two days later, the 3rd. `day` is not checked against
    // the cycle length.
    return engine::Clock::FormatDate(*start + (day - 1) * engine::Clock::kTicksPerDay);
}

bool SignData::Signed() const {
    return SignedOn(Today());
}

bool SignData::SignedOn(const std::string& date) const {
    return std::find(SignTimeList.begin(), SignTimeList.end(), date) != SignTimeList.end();
}

std::int64_t SignData::OnlineMinute() const {
    // A negative or non-finite time (a damaged record) counts as nothing played.
    if (!(OnlineTime > 0)) {
        return 0;
    }
    // An infinite time passes the test above, and casting a double beyond the 64-bit range is
    // undefined, so the minutes are capped first. The cast drops the fraction: 119 seconds count
    // as 1 minute.
    constexpr double kMostMinutes = 1e15;
    return static_cast<std::int64_t>(std::min(OnlineTime / 60, kMostMinutes));
}

bool SignData::IsCanSign(bool showTip) const {
    if (!Signed()) {
        return true;
    }
    if (showTip) {
        TipsView::TipByKey("sign_haveSignToday");
    }
    return false;
}

bool SignData::IsCanOnline(std::size_t index) const {
    const auto* table = TableManager::GetTable<SignOnlineRewardTbl>();
    if (!table || index >= table->list.size()) {
        return false;
    }
    const std::int32_t min = table->list[index].min;
    // A taken milestone is remembered by its minutes, not its index, so reordering the table keeps
    // the marks, and two rows with equal minutes are taken together.
    return OnlineMinute() >= min && !OnlineTaken(min);
}

bool SignData::IsCanOnline() const {
    const auto* table = TableManager::GetTable<SignOnlineRewardTbl>();
    const std::size_t count = table ? table->list.size() : 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (IsCanOnline(index)) {
            return true;
        }
    }
    return false;
}

bool SignData::OnlineTaken(std::int32_t min) const {
    return std::find(OnlineRewardGet.begin(), OnlineRewardGet.end(), min) != OnlineRewardGet.end();
}

}  // namespace zeph
