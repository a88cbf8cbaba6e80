#pragma once

#include <cstdint>
#include <map>

namespace services {

// What the game server itself has counted of a player, on which a withdrawal may rest. Nothing
// here is the game's word but the video reports the server counted as they came.
struct PayEvidence {
    std::int32_t adCoin = 0;  // advertisement coins the server credited and has not charged
    // By daily-benefit target id: the daily-benefit videos counted since the target's last
    // payment (a payment empties the game's bar as it starts the count again).
    std::map<std::int32_t, std::int32_t> benefitVideos;
    // Today's day of the seven-day event counted from the player's first-seen date (1 on that
    // date); 0 when the first-seen date is unknown.
    std::int32_t eventDay = 0;
    // Videos of kind 1 counted on the event's days up to today (any rewarded video but the
    // daily-benefit ones; the event's own video goals are among them).
    std::int32_t eventVideos = 0;
    // Days among the event's days up to today on which the player was active.
    std::int32_t eventActiveDays = 0;
};

}  // namespace services
