/*
 * Decides whether a level-up reward can be claimed, builds the pop-up that offers it and records
 * the claim. Check only reads the player record; MakeOffer changes nothing either, but packs
 * MarkClaimed into a callback that the pop-up runs when it grants the reward. The list of claimed
 * levels on the player record is the state that Check and MarkClaimed share.
 */
#include "activities/levelup/LevelUpRewardClaim.h"

#include "activities/levelup/ELevelUpRewardType.h"
#include "core/SceneContext.h"
#include "engine/log/Log.h"
#include "player/DataManager.h"
#include "player/LevelUpRewardData.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <functional>

namespace zeph {

LevelUpRewardClaim::Outcome LevelUpRewardClaim::Check(const LevelUpConfig& row,
                                                      const PlayerData& player) {
    // With the player at level 4 and level 2 claimed, a row of level 5 gives NotReached, level 2
    // gives Claimed and level 4 gives Offered.
    if (player.PlayerLevel < row.Level) {
        return Outcome::NotReached;
    }
    if (player.LevelUpRewardData->IsClaimed(row.Level)) {
        return Outcome::Claimed;
    }
    return Outcome::Offered;
}

LevelUpRewardClaim::Offer LevelUpRewardClaim::MakeOffer(const LevelUpConfig& row,
                                                        PlayerData& player) {
    // The row is copied into the callback, so the caller's row may go away while the pop-up is
    // open. The player is held by reference and has to outlive the callback.
    const std::function<void()> claim = [row, &player] { MarkClaimed(row, player); };
    const std::int32_t count = row.LevelUpRewardCount;
    switch (static_cast<ELevelUpRewardType>(row.LevelUpRewardType)) {
        case ELevelUpRewardType::Money:
            return RewardOffer::Money(count, EGetMoneyType::LevelUp, claim);
        case ELevelUpRewardType::WithDraw:
            // The claim callback is not passed on here, so opening this window does not mark the
            // level as claimed.
            return {kWithdrawWindow, {}};
        case ELevelUpRewardType::Energy:
            return RewardOffer::Energy(count, claim);
        case ELevelUpRewardType::AuditMoney:
            return RewardOffer::AuditMoney(count, claim);
        case ELevelUpRewardType::Box:
            return RewardOffer::Box(count, claim);
    }
    // A type number outside the enum matches no case and ends here; the empty offer tells the
    // caller that there is no window to open.
    engine::Log::Warning("level-up reward of level " + std::to_string(row.Level) +
                         " has the unknown type " + std::to_string(row.LevelUpRewardType));
    return {};
}

void LevelUpRewardClaim::MarkClaimed(const LevelUpConfig& row, PlayerData& player) {
    // The callback can run more than once, since an offer may carry it in several grant actions;
    // this test keeps the level from being listed twice and its experience from being added again.
    if (player.LevelUpRewardData->IsClaimed(row.Level)) {
        return;
    }
    // The claim and the experience are both on the record before the save, so that one save holds
    // the two together.
    player.LevelUpRewardData->RewardRecords.push_back(row.Level);
    player.AddExp(row.LevelUpAddExp);
    SceneContext::Get<DataManager>().SavePlayerData();
}

}  // namespace zeph
