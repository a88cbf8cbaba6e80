/*
 * Decides whether a task's reward can be claimed, wraps the reward in an offer and records the
 * claim. MakeOffer changes no record itself: it passes MarkClaimed along as the grant action, and
 * MarkClaimed repeats Check before it writes.
 */
#include "activities/tasks/TaskClaim.h"

#include "core/SceneContext.h"
#include "engine/log/Log.h"
#include "player/DataManager.h"
#include "player/ETaskType.h"
#include "player/PlayerData.h"
#include "player/TaskData.h"

#include <string>

namespace zeph {

TaskClaim::Outcome TaskClaim::Check(const TaskConfig& row, PlayerData& player) {
    const TaskItemData& task = player.TaskData->GetTask(row.taskId);
    if (!TaskData::Finished(task)) {
        return Outcome::NotFinished;
    }
    return task.Rewarded ? Outcome::Rewarded : Outcome::Offered;
}

RewardOffer TaskClaim::MakeOffer(const TaskConfig& row, PlayerData& player) {
    // The row is copied, so the action does not depend on the caller's row; the player is held by
    // reference and must outlive the offer.
    const std::function<void()> claim = [row, &player] { MarkClaimed(row, player); };
    switch (static_cast<ETaskRewardType>(row.rewardType)) {
        case ETaskRewardType::Money:
            return RewardOffer::Money(row.rewardCount, EGetMoneyType::Task, claim);
        case ETaskRewardType::Energy:
            return RewardOffer::Energy(row.rewardCount, claim);
        case ETaskRewardType::Box:
            return RewardOffer::Box(row.rewardCount, claim);
        case ETaskRewardType::AuditMoney:
            return RewardOffer::AuditMoney(row.rewardCount, claim);
    }
    engine::Log::Warning("task " + row.taskId + " has the unknown reward type " +
                         std::to_string(row.rewardType));
    return {};
}

void TaskClaim::MarkClaimed(const TaskConfig& row, PlayerData& player) {
    // A second run finds Rewarded already set and leaves, so experience and the daily count are
    // added once.
    if (Check(row, player) != Outcome::Offered) {
        return;
    }
    player.TaskData->GetTask(row.taskId).Rewarded = true;
    player.AddExp(ELevelUpExpType::Task);
    if (row.tabType == static_cast<int>(ETaskTabType::DailyTask)) {
        player.AddTaskCount(ETaskType::DailyTask, 1);
    }
    // Saved last, so the flag, the experience and the daily count go into the same save.
    SceneContext::Get<DataManager>().SavePlayerData();
}

}  // namespace zeph
