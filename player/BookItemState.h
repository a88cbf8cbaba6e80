#pragma once

#include <cstdint>

namespace zeph {

// Where a study item stands; stored as its number in the item's record.
enum class BookItemState : std::int32_t {
    WaitStudy = 0,      // can be started
    UnderStudy = 1,     // counting down
    CanReward = 2,      // time is up: the reward can be collected
    AlreadyReward = 3,  // collected beyond the day's count: waits for the next day
};

}  // namespace zeph
