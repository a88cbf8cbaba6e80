/*
 * Keeps the goals stored in the player's record in step with the goal table and with the calendar.
 * The event day is worked out from StartTime and the clock in NowDay, which also sets IsEnd; after
 * that CheckTask and AddTaskProgress return at once. CheckTask has to run before AddTaskProgress,
 * because counting only touches entries that are already in Goals. Both can turn a goal claimable,
 * and neither takes a goal out of the claimed state.
 */
#include "player/SevenGoalData.h"

#include "config/TableManager.h"
#include "config/tables/SevenGoalTbl.h"
#include "config/tables/SevenGoalWithDrawItemTbl.h"
#include "core/TimeUtils.h"
#include "engine/log/Log.h"
#include "engine/math/SaturatingMath.h"
#include "engine/time/Clock.h"
#include "player/SevenGoalType.h"

#include <algorithm>
#include <optional>

namespace zeph {

namespace {

// Goal states.
constexpr std::int32_t kInProgress = 0;
constexpr std::int32_t kClaimable = 1;
constexpr std::int32_t kClaimed = 2;

// Midnight of the first event day, or nullopt (logged) when StartTime does not parse.
std::optional<engine::Ticks> StartMidnight(const std::string& startTime) {
    const std::optional<engine::Ticks> start = engine::Clock::ParseDate(startTime);
    if (!start) {
        engine::Log::Error("seven-day goals: StartTime \"" + startTime + "\" does not parse");
    }
    return start;
}

}  // namespace

// The order matters: CheckTask needs IsEnd cleared, and AddTaskProgress needs both the goals and
// StartTime, from which it gets today's day. As that day is 1, the Level step reaches day 1 goals
// only.
void SevenGoalData::Init() {
    CurrentProgress = 0;
    IsEnd = false;
    WithDraws.clear();
    if (const auto* milestones = TableManager::GetTable<SevenGoalWithDrawItemTbl>()) {
        for (const SevenGoalWithDrawItemConfig& row : milestones->list) {
            WithDraws.push_back(WithDrawInfo{row.id, 0});
        }
    }
    StartTime = engine::Clock::FormatDate(engine::Clock::Now());
    LastDay = 1;
    CheckTask(1);
    AddTaskProgress(SevenGoalType::MaxLevel, 1);
    AddTaskProgress(SevenGoalType::Level, 1);
}

int SevenGoalData::NowDay() {
    const std::optional<engine::Ticks> start = StartMidnight(StartTime);
    if (!start) {
        return -1;
    }
    // A clock set back before the first day still counts as day 1.
    const engine::Ticks day = 1 + TimeUtils::WholeDaysSince(*start);
    // With a start on the 1st, the 7th gives 1 + 6 = 7 and still counts, while the 8th gives 8 and
    // ends the event. LastDay then keeps the last day that was valid, and setting the clock back
    // does not clear IsEnd.
    if (day > kDays) {
        IsEnd = true;
        return -1;
    }
    LastDay = static_cast<std::int32_t>(day);
    return LastDay;
}

void SevenGoalData::CheckTask(int lv) {
    const SevenGoalTbl* table = TableManager::GetTable<SevenGoalTbl>();
    if (IsEnd || !table) {
        return;
    }
    for (const SevenGoalConfig& row : table->list) {
        // Looked up afresh for each row, because the push_back below may move the entries. A
        // second row with the same type and day finds the first one's entry and re-syncs it.
        SevenGoalItemData* goal = GetByDayType(row.type, row.day);
        if (!goal) {
            const std::int32_t progress =
                row.type == SevenGoalType::MaxLevel ? std::min(lv, row.maxProgress) : 0;
            // Stored as in progress even when `progress` already meets the target; the next
            // CheckTask or matching AddTaskProgress makes it claimable.
            Goals.push_back(SevenGoalItemData{row.day, row.type, progress, row.maxProgress, 0});
            continue;
        }
        goal->MaxProgress = row.maxProgress;
        // A changed target moves an unclaimed goal both ways: 5 of 5 claimable goes back to in
        // progress when the row now asks 8, and 3 of 5 becomes claimable when it asks 3. A claimed
        // goal stays claimed and shows the new target as its progress.
        if (goal->Status == kClaimable && goal->CurrentProgress < row.maxProgress) {
            goal->Status = kInProgress;
        } else if (goal->Status == kClaimed) {
            goal->CurrentProgress = row.maxProgress;
        } else if (goal->Status == kInProgress && goal->CurrentProgress >= row.maxProgress) {
            goal->Status = kClaimable;
        }
    }
    std::erase_if(Goals, [table](const SevenGoalItemData& goal) {
        return table->GetSevenGoalItemByDayType(goal.Day, goal.Type) == nullptr;
    });
}

void SevenGoalData::AddTaskProgress(int type, std::int32_t progress) {
    if (IsEnd) {
        return;
    }
    // Read once, before the loop. Its -1 lies below every event day, so it holds back every goal
    // except the MaxLevel ones.
    const int today = NowDay();
    for (SevenGoalItemData& goal : Goals) {
        if (goal.Type != type || (type != SevenGoalType::MaxLevel && goal.Day > today)) {
            continue;
        }
        // Progress has no cap; it stops at the largest count the record can hold.
        goal.CurrentProgress = engine::SaturatingMath::Add(goal.CurrentProgress, progress);
        // Claimable and claimed goals go on counting but keep their state; a claimed 5 of 5 can
        // read 7 until CheckTask sets it to the target again.
        if (goal.Status == kInProgress && goal.CurrentProgress >= goal.MaxProgress) {
            goal.Status = kClaimable;
        }
    }
}

// Takes the type first, despite the name. The pointer leads into Goals, so do not keep it across
// CheckTask, which may append and erase.
SevenGoalItemData* SevenGoalData::GetByDayType(int type, int day) {
    for (SevenGoalItemData& goal : Goals) {
        if (goal.Type == type && goal.Day == day) {
            return &goal;
        }
    }
    return nullptr;
}

std::int32_t SevenGoalData::GetTaskProgress(int type, int day) const {
    for (const SevenGoalItemData& goal : Goals) {
        if (goal.Type == type && goal.Day == day) {
            return goal.CurrentProgress;
        }
    }
    return 0;
}

double SevenGoalData::CountDownTime() const {
    const std::optional<engine::Ticks> start = StartMidnight(StartTime);
    if (!start) {
        return 0;
    }
    // The end is the midnight after day 7, so noon of day 1 leaves 6.5 days, or 561600 seconds.
    // The result is negative once that moment has passed.
    const engine::Ticks end = *start + kDays * engine::Clock::kTicksPerDay;
    return static_cast<double>(end - engine::Clock::Now()) / engine::Clock::kTicksPerSecond;
}

WithDrawInfo* SevenGoalData::GetWithDrawInfo(int id) {
    for (WithDrawInfo& info : WithDraws) {
        if (info.Id == id) {
            return &info;
        }
    }
    return nullptr;
}

}  // namespace zeph
