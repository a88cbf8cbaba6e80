#pragma once

#include <cstdint>

namespace zeph {

// Kind of a watched-video report to the game server.
enum class SyncAdType : std::int32_t {
    Normal = 1,        // a counted rewarded video
    DailyBenifit = 2,  // a daily-benefits cash-out video, not counted by the game
};

}  // namespace zeph
