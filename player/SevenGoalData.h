#pragma once

#include "engine/json/Json.h"
#include "player/SevenGoalItemData.h"
#include "player/WithDrawInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

// The seven-day goal event of the player: it starts on the day the record is created and lasts
// seven calendar days; each day has its own goals, and claimed goals add to the event score.
// The operations change the record only; callers save.
struct SevenGoalData {
    // Days the event lasts.
    static constexpr int kDays = 7;

    bool IsEnd = false;                    // the event is over
    std::string StartTime;                 // first event day, "yyyy-MM-dd"
    std::int32_t LastDay = 0;              // event day seen last
    std::int32_t CurrentProgress = 0;      // event score total
    std::vector<SevenGoalItemData> Goals;  // goals of every day
    std::vector<WithDrawInfo> WithDraws;   // cash milestones

    ZEPH_RECORD(SevenGoalData, IsEnd, StartTime, LastDay, CurrentProgress, Goals, WithDraws)

    // Starts the event today for a new player: score 0, one entry per cash milestone, every
    // goal of the table, then one MaxLevel and one Level step.
    void Init();
    // The event day of today (1 to 7, also kept in LastDay), or -1 once the event is over (IsEnd
    // is then set). A StartTime that does not parse is logged and answers -1, changing nothing.
    int NowDay();
    // While the event runs: appends the table's goals that are missing (a MaxLevel goal starts at
    // the top hero level `lv`), re-syncs the others with their rows, and drops goals whose row
    // is gone.
    void CheckTask(int lv);
    // Counts `progress` on every goal of that type: a MaxLevel goal on any day, others only up to
    // today; a goal in progress that reaches its target becomes claimable. Nothing once over.
    void AddTaskProgress(int type, std::int32_t progress);
    // The goal of that type on that day, or nullptr.
    SevenGoalItemData* GetByDayType(int type, int day);
    // Progress of the goal of that type on that day (0 when there is none).
    std::int32_t GetTaskProgress(int type, int day) const;
    // Seconds from now until the end of the seventh event day (0 when StartTime does not parse).
    double CountDownTime() const;
    // The cash milestone entry with that id, or nullptr.
    WithDrawInfo* GetWithDrawInfo(int id);
};

}  // namespace zeph
