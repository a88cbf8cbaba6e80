#pragma once

#include "engine/json/Json.h"
#include "player/ETaskType.h"
#include "player/TaskItemData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

struct TaskConfig;

// The player's task counters, one entry per task-table row seen. Counts never pass the row's
// needCount, and a finished task stops counting. The operations change the record only: the
// player record's wrappers save it.
struct TaskData {
    std::vector<TaskItemData> Tasks;  // one entry per task seen

    ZEPH_RECORD(TaskData, Tasks)

    // Adds `count` to every unfinished task of that type, capped at each task's needCount.
    void AddTaskCount(ETaskType type, std::int64_t count);
    // Sets every unfinished task of that type to `count`, capped at each task's needCount.
    void SetTaskCount(ETaskType type, std::int64_t count);
    // The entry of a task, appended (count 0, not rewarded) when there is none yet.
    TaskItemData& GetTask(const std::string& taskId);
    // Clears the count and the reward mark of every daily task.
    void ResetDailyTask();
    // True when some task is finished and its reward not taken.
    bool ShowRedPoint() const;
    // True when the entry has reached its row's needCount (false when the row is missing).
    static bool Finished(const TaskItemData& task);

private:
    // Changes every unfinished task of that type to what `next` makes of its count.
    template <class Next>
    void ChangeCount(ETaskType type, Next next);
};

}  // namespace zeph
