#pragma once

#include "player/IPlayerHost.h"
#include "player/IPlayerWindows.h"

#include <functional>

namespace zeph {

// The game services a player record's operations call: the host, the windows and the save of the
// record. Any of them may be missing (a record read in a test or a tool): its calls are skipped.
struct PlayerServices {
    IPlayerHost* host = nullptr;        // host application bridge
    IPlayerWindows* windows = nullptr;  // reward windows
    std::function<void()> save;         // stores the record now
};

}  // namespace zeph
