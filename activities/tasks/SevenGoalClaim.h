#pragma once

#include "config/tables/SevenGoalTbl.h"
#include "rewards/RewardOffer.h"

namespace zeph {

class PlayerData;

// The claim of one seven-day goal: a claimable goal opens the pop-up of its reward (coins of kind
// Seven; in audit mode the row's audit reward), and the goal is marked claimed, adding its points
// to the event score, only inside that pop-up's grant action. Closing the pop-up leaves the goal
// claimable; a goal is claimed at most once.
class SevenGoalClaim {
public:
    // True when the goal of the row is claimable now: progress at the row's target, status 1.
    static bool CanClaim(const SevenGoalConfig& row, PlayerData& player);
    // The pop-up offering the goal's reward with the claim as its grant action; no pop-up for
    // an audit reward kind outside energy, gift boxes and coins (logged).
    static RewardOffer MakeOffer(const SevenGoalConfig& row, PlayerData& player, bool audit);
    // Marks the goal claimed, adds the row's points to the event score and saves; nothing when
    // the goal is not claimable (claimed already).
    static void MarkClaimed(const SevenGoalConfig& row, PlayerData& player);
};

}  // namespace zeph
