#pragma once

#include "config/tables/TaskTbl.h"
#include "rewards/RewardOffer.h"

namespace zeph {

class PlayerData;

// The claim of one task's reward: a finished, unclaimed task opens the pop-up of its reward, and
// the task is marked rewarded (with its experience, and a daily task counting towards the daily
// tasks claimed) only inside that pop-up's grant action. Closing the pop-up leaves the reward to
// claim; a task is rewarded at most once.
class TaskClaim {
public:
    // What a press on a task's claim button comes to.
    enum class Outcome {
        Offered,      // the reward's pop-up opens
        NotFinished,  // "task_cannotreward"
        Rewarded,     // "task_rewarded"
    };

    // Whether this player can claim the task now.
    static Outcome Check(const TaskConfig& row, PlayerData& player);
    // The pop-up offering the task's reward with the claim as its grant action: money through
    // "ui_getmoney" (kind Task), energy, gift boxes, and audit-mode coins; no pop-up for a
    // reward type outside these (logged).
    static RewardOffer MakeOffer(const TaskConfig& row, PlayerData& player);
    // Marks the task rewarded, grants the task experience, counts a daily task claimed and saves;
    // nothing when the task is rewarded already or not finished.
    static void MarkClaimed(const TaskConfig& row, PlayerData& player);
};

}  // namespace zeph
