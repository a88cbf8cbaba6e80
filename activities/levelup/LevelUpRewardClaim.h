#pragma once

#include <string_view>

#include "config/tables/LevelUpTbl.h"
#include "rewards/RewardOffer.h"

namespace zeph {

class PlayerData;

// The claim of one level-up reward: a reached, unclaimed level opens the pop-up of its reward,
// and the level is recorded as claimed (with its bonus experience) only when that pop-up grants
// the reward; closing it leaves the reward to claim. A level is claimed at most once.
class LevelUpRewardClaim {
public:
    // The cash-out window a cash-out row opens (another activity).
    static constexpr std::string_view kWithdrawWindow = "ui_withdraw";
    // What a click on a row's claim button comes to.
    enum class Outcome {
        Offered,     // the reward's pop-up opens
        NotReached,  // the player level is below the row's level
        Claimed,     // the level has been claimed already
    };
    // The pop-up of an offer and its arguments; no window (empty name) for a row whose type
    // has no pop-up.
    using Offer = RewardOffer;

    // Whether this player can claim the row now.
    static Outcome Check(const LevelUpConfig& row, const PlayerData& player);
    // The pop-up offering the row's reward, the claim inside its grant actions: "ui_getmoney"
    // {coins (int64), LevelUp, none, claim, claim}, "ui_getAuditMoney" {coins (int64), Sell,
    // none, claim}, "ui_getEnergy" and "ui_getBox" {true, count (int32), claim}; a cash-out row
    // opens "ui_withdraw" {} and stays to claim.
    static Offer MakeOffer(const LevelUpConfig& row, PlayerData& player);
    // Records the row's level as claimed, adds its bonus experience and saves the player record;
    // nothing when the level is claimed already.
    static void MarkClaimed(const LevelUpConfig& row, PlayerData& player);
};

}  // namespace zeph
