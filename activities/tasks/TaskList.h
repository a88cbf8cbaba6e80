#pragma once

#include "config/tables/TaskTbl.h"
#include "player/ETaskType.h"

#include <vector>

namespace zeph {

struct TaskData;

// Which tasks the task window lists under a tab. For each counted event the highest-sorted task
// of the tab whose previous task (if any) is finished and claimed is listed, so an achievement
// chain shows its next step once the step before it is claimed. The list runs claimable tasks
// first, then claimed ones, then those in progress, each by the table's sort, lowest first.
class TaskList {
public:
    // Creates the player's entry of every task-table row that has none yet.
    static void CreateEntries(TaskData& data);
    // The rows listed under `tab`, in display order (entries are created as needed).
    static std::vector<const TaskConfig*> Shown(TaskData& data, ETaskTabType tab);
    // True when some task of the tab is finished and its reward not taken: the tab's dot.
    static bool HasReward(const TaskData& data, ETaskTabType tab);
};

}  // namespace zeph
