#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

// Daily sign-in cycle and today's online milestones.
struct SignData {
    std::string StartTime;                      // first day of the cycle, "yyyy-MM-dd"
    std::vector<std::string> SignTimeList;      // sign-in dates of the cycle
    std::vector<std::int32_t> OnlineRewardGet;  // milestone minutes taken today
    double OnlineTime = 0;                      // seconds played today for the milestones

    // True when today's date (the local clock's) is among the sign-in dates.
    bool Signed() const;

    ZEPH_RECORD(SignData, StartTime, SignTimeList, OnlineRewardGet, OnlineTime)
};

}  // namespace zeph
