/*
 * Decides whether a seven-day goal can be claimed, wraps its reward in a pop-up offer and books
 * the claim when that offer is granted. MakeOffer changes nothing itself; it hands MarkClaimed to
 * the offer as the grant action. MarkClaimed tests CanClaim once more, so granting the same goal
 * twice adds its points once.
 */
#include "activities/tasks/SevenGoalClaim.h"

#include "core/SceneContext.h"
#include "engine/log/Log.h"
#include "engine/math/SaturatingMath.h"
#include "player/DataManager.h"
#include "player/ETaskType.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"

#include <string>

namespace zeph {

namespace {

// Goal states.
constexpr std::int32_t kClaimable = 1;
constexpr std::int32_t kClaimed = 2;

}  // namespace

bool SevenGoalClaim::CanClaim(const SevenGoalConfig& row, PlayerData& player) {
    // The lookup takes the type first and the day second. With a target of 5, progress 5 and
    // status 1 pass, while progress 4 or status 2 fails.
    const SevenGoalItemData* goal = player.SevenGoalDatas->GetByDayType(row.type, row.day);
    return goal && goal->CurrentProgress >= row.maxProgress && goal->Status == kClaimable;
}

RewardOffer SevenGoalClaim::MakeOffer(const SevenGoalConfig& row, PlayerData& player, bool audit) {
    // The row is copied into the action but the player is held by reference, so the record must
    // outlive the offer.
    const std::function<void()> claim = [row, &player] { MarkClaimed(row, player); };
    if (!audit) {
        return RewardOffer::Money(row.money, EGetMoneyType::Seven, claim);
    }
    switch (static_cast<ETaskRewardType>(row.rewardtype)) {
        case ETaskRewardType::AuditMoney:
            return RewardOffer::AuditMoney(row.money, claim);
        case ETaskRewardType::Box:
            return RewardOffer::Box(row.money, claim);
        case ETaskRewardType::Energy:
            return RewardOffer::Energy(row.money, claim);
        // Plain money has no audit offer and ends in the same warning as a value outside the enum.
        case ETaskRewardType::Money:
            break;
    }
    engine::Log::Warning("seven-day goal of day " + std::to_string(row.day) + " and type " +
                         std::to_string(row.type) + " has the unknown audit reward type " +
                         std::to_string(row.rewardtype));
    return {};
}

void SevenGoalClaim::MarkClaimed(const SevenGoalConfig& row, PlayerData& player) {
    if (!CanClaim(row, player)) {
        return;
    }
    SevenGoalData& goals = *player.SevenGoalDatas;
    // CanClaim has just found this goal, so the lookup cannot give null here.
    goals.GetByDayType(row.type, row.day)->Status = kClaimed;
    goals.CurrentProgress = engine::SaturatingMath::Add(goals.CurrentProgress, row.score);
    SceneContext::Get<DataManager>().SavePlayerData();
}

}  // namespace zeph
