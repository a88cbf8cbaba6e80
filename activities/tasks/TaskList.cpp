/*
 * Picks and orders the task rows shown under a tab, and tells whether a tab has something to
 * claim. Shown joins the task table with the player's entries: it creates the entries, walks the
 * rows from highest sort down to choose one per task type, then reorders the chosen ones for
 * display. The returned pointers refer to the table's own rows, so they are valid only as long as
 * the table's list is unchanged.
 */
#include "activities/tasks/TaskList.h"

#include "config/TableManager.h"
#include "player/TaskData.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

namespace zeph {

namespace {

// The task-table rows, or none without the table.
const std::vector<TaskConfig>& Rows() {
    // A static empty list lets the function return a reference even when there is no table.
    static const std::vector<TaskConfig> kNone;
    const TaskTbl* table = TableManager::GetTable<TaskTbl>();
    return table ? table->list : kNone;
}

// The player's entry of a task, or nullptr.
const TaskItemData* EntryOf(const TaskData& data, const std::string& taskId) {
    const auto found =
        std::find_if(data.Tasks.begin(), data.Tasks.end(),
                     [&taskId](const TaskItemData& task) { return task.TaskId == taskId; });
    return found == data.Tasks.end() ? nullptr : &*found;
}

}  // namespace

void TaskList::CreateEntries(TaskData& data) {
    for (const TaskConfig& row : Rows()) {
        // The result is ignored; the call is made because GetTask adds an entry that is not there.
        data.GetTask(row.taskId);
    }
}

std::vector<const TaskConfig*> TaskList::Shown(TaskData& data, ETaskTabType tab) {
    // With the entries in place first, the GetTask calls made while sorting below find them
    // instead of adding to the data.
    CreateEntries(data);
    std::vector<const TaskConfig*> rows;
    for (const TaskConfig& row : Rows()) {
        rows.push_back(&row);
    }
    // Highest sort first, so the first unlocked row met for a task type is the furthest step of
    // its chain. With steps 1, 2 and 3 of one type and only step 1 claimed, 3 is locked, 2 is
    // listed and 1 is skipped.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TaskConfig* a, const TaskConfig* b) { return a->sort > b->sort; });
    const auto unlocked = [&data](const TaskConfig& row) {
        if (row.preTaskId.empty()) {
            return true;
        }
        // A previous task the table lacks never unlocks its successor.
        const TaskItemData* previous = EntryOf(data, row.preTaskId);
        return previous && TaskData::Finished(*previous) && previous->Rewarded;
    };
    std::vector<const TaskConfig*> shown;
    std::set<int> listedTypes;
    for (const TaskConfig* row : rows) {
        if (row->tabType == static_cast<int>(tab) && !listedTypes.contains(row->taskType) &&
            unlocked(*row)) {
            listedTypes.insert(row->taskType);
            shown.push_back(row);
        }
    }
    // Finished first, then not rewarded first, then the lowest sort.
    const auto key = [&data](const TaskConfig* row) {
        const TaskItemData& task = data.GetTask(row->taskId);
        // False sorts before true, so claimable rows have (false, false), claimed ones (false,
        // true) and unfinished ones start with true.
        return std::make_tuple(!TaskData::Finished(task), task.Rewarded, row->sort);
    };
    std::stable_sort(shown.begin(), shown.end(),
                     [&key](const TaskConfig* a, const TaskConfig* b) { return key(a) < key(b); });
    return shown;
}

bool TaskList::HasReward(const TaskData& data, ETaskTabType tab) {
    const TaskTbl* table = TableManager::GetTable<TaskTbl>();
    for (const TaskItemData& task : data.Tasks) {
        // Entries whose task is no longer in the table are passed over, and without a table the
        // answer is false.
        const TaskConfig* row = table ? table->GetConfig(task.TaskId) : nullptr;
        if (row && row->tabType == static_cast<int>(tab) && TaskData::Finished(task) &&
            !task.Rewarded) {
            return true;
        }
    }
    return false;
}

}  // namespace zeph
