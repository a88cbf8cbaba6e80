#pragma once

#include <set>
#include <string>

namespace zeph {

// What the autoplay player saw and did in a session, counted as it plays.
struct AutoplayCounts {
    int windowsOpened = 0;              // windows that came up
    int prizes = 0;                     // prizes confirmed ("ui_reward" came up)
    int merges = 0;                     // drags that merged two heroes
    int buys = 0;                       // taps on the buy button with energy to spend
    int sells = 0;                      // heroes dragged to the sell area
    int activityVisits = 0;             // activity windows opened from their entry buttons
    int levelsLost = 0;                 // battle levels lost (sent back to the stage's start)
    double tutorialSeconds = -1;        // game seconds until the tutorial ended (-1: not ended)
    std::set<std::string> windowsSeen;  // names of the windows that came up
};

}  // namespace zeph
