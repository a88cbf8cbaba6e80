#pragma once

#include "config/tables/SevenGoalTbl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

struct SevenGoalData;

// What one row of "ui_sevengoal" shows of a goal: its table row with the player's progress.
struct SevenGoalItemContent {
    // Display order of a goal's state: claimable first, then in progress, then claimed.
    static constexpr int kSortClaimable = 1;
    static constexpr int kSortInProgress = 2;
    static constexpr int kSortClaimed = 3;

    int day = 0;                       // event day
    int status = 0;                    // 0 in progress, 1 claimable, 2 claimed
    int goal = 0;                      // event points it adds when claimed
    int type = 0;                      // goal kind
    float money = 0;                   // reward amount
    std::string desc;                  // "text (current/max)", every "x" of the text the target
    std::string icon;                  // icon sprite
    std::int32_t currentProgress = 0;  // progress, at most the target
    std::int32_t maxProgress = 0;      // target
    int sort = 0;                      // display order of the state
    int rewardtype = 0;                // audit-mode reward kind
    std::string rewardname;            // audit-mode reward name
    SevenGoalConfig row;               // the table row

    // The rows of a day, in display order: one per table row of that day that has a goal.
    static std::vector<SevenGoalItemContent> ForDay(SevenGoalData& data, int day);
};

}  // namespace zeph
