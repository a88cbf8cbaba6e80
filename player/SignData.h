#pragma once

#include "engine/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

// Daily sign-in cycle and today's online milestones. A cycle lasts seven calendar days from
// StartTime; a day without a sign-in stays unsigned and is not made up. The milestones count the
// minutes played today and restart every day. The operations change the record only; callers
// save.
struct SignData {
    // Days one sign-in cycle lasts.
    static constexpr int kCycleDays = 7;

    std::string StartTime;                      // first day of the cycle, "yyyy-MM-dd"
    std::vector<std::string> SignTimeList;      // sign-in dates of the cycle
    std::vector<std::int32_t> OnlineRewardGet;  // milestone minutes taken today
    double OnlineTime = 0;                      // seconds played today for the milestones

    ZEPH_RECORD(SignData, StartTime, SignTimeList, OnlineRewardGet, OnlineTime)

    // A new player's record: the cycle starts today, nothing signed or taken, no time played.
    void Init();
    // Starts a new cycle today (nothing signed) once seven days have passed since StartTime, or
    // when StartTime does not parse (logged); true when it did.
    bool Check();
    // A new day: today's milestones are open again and the online time starts from 0.
    void ResetDaily();
    // Counts `t` seconds of play today.
    void UpdateTime(double t);
    // The day of the cycle today, 1 to 7 (a clock set back before StartTime counts as day 1,
    // an unparsable StartTime too).
    int GetCurDayNum() const;
    // The first day of the cycle.
    const std::string& GetStartTime() const { return StartTime; }
    // Sets the first day of the cycle.
    void SetStartTime(std::string startTime) { StartTime = std::move(startTime); }
    // The date of a cycle day (1 for StartTime), "yyyy-MM-dd"; empty when StartTime does not
    // parse.
    std::string DateOfDay(int day) const;
    // True when today's date (the local clock's) is among the sign-in dates.
    bool Signed() const;
    // True when that date is among the sign-in dates.
    bool SignedOn(const std::string& date) const;
    // Whole minutes played today.
    std::int64_t OnlineMinute() const;
    // True when today's sign-in is still to do; otherwise, with `showTip`, the tip
    // "sign_haveSignToday" is shown.
    bool IsCanSign(bool showTip) const;
    // True when milestone `index` of the milestone table is reached and not taken today (false
    // for an index outside the table).
    bool IsCanOnline(std::size_t index) const;
    // True when any milestone of the table can be taken.
    bool IsCanOnline() const;
    // True when the milestone of `min` minutes was taken today.
    bool OnlineTaken(std::int32_t min) const;
};

}  // namespace zeph
