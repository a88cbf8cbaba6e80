#pragma once

#include <cstdint>
#include <string>

namespace services {

// What the game server counted of a player on one day the player was active (connected or sent a
// message): the day's rows are the evidence its payments rest on.
struct AccountDay {
    std::string day;                 // the server's local date, "yyyy-MM-dd"
    std::int32_t normalVideos = 0;   // counted videos reported with kind 1 (any rewarded video)
    std::int32_t benefitVideos = 0;  // counted videos reported with kind 2 (daily-benefit videos)

    friend bool operator==(const AccountDay&, const AccountDay&) = default;
};

}  // namespace services
