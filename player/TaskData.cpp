/*
 * Counts task progress by walking the task table rather than the stored entries, so a task gets
 * its entry the first time its type is counted. Adding and setting share ChangeCount and differ
 * only in the function they pass to it. Targets and tabs are read from the table on each call; an
 * entry without a row is kept, but is neither reset nor reported as finished.
 */
#include "player/TaskData.h"

#include "config/TableManager.h"
#include "config/tables/TaskTbl.h"
#include "engine/math/SaturatingMath.h"

#include <algorithm>

namespace zeph {

namespace {

// The task-table row of an entry, or nullptr when the table or the row is missing.
const TaskConfig* RowOf(const std::string& taskId) {
    const TaskTbl* table = TableManager::GetTable<TaskTbl>();
    return table ? table->GetConfig(taskId) : nullptr;
}

// A count after a change: never below 0, never past the target.
std::int32_t Capped(std::int64_t count, std::int32_t needCount) {
    // `needCount` must not be below 0, since clamp needs its bounds in order.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, needCount));
}

}  // namespace

template <class Next>
void TaskData::ChangeCount(ETaskType type, Next next) {
    const TaskTbl* table = TableManager::GetTable<TaskTbl>();
    if (!table) {
        return;
    }
    for (const TaskConfig& row : table->list) {
        if (row.taskType != static_cast<int>(type)) {
            continue;
        }
        // This reference is good only until the next GetTask, which may append and move the
        // entries.
        TaskItemData& task = GetTask(row.taskId);
        // A finished task is skipped, so SetTaskCount can lower an unfinished count but never a
        // finished one. With a target of 10, a count of 8 plus 5 is stored as 10.
        if (task.Count < row.needCount) {
            task.Count = Capped(next(task.Count), row.needCount);
        }
    }
}

void TaskData::AddTaskCount(ETaskType type, std::int64_t count) {
    ChangeCount(type, [count](std::int64_t current) {
        return engine::SaturatingMath::Add(current, count);
    });
}

void TaskData::SetTaskCount(ETaskType type, std::int64_t count) {
    ChangeCount(type, [count](std::int64_t) { return count; });
}

TaskItemData& TaskData::GetTask(const std::string& taskId) {
    for (TaskItemData& task : Tasks) {
        if (task.TaskId == taskId) {
            return task;
        }
    }
    Tasks.push_back(TaskItemData{taskId, 0, false});
    return Tasks.back();
}

void TaskData::ResetDailyTask() {
    for (TaskItemData& task : Tasks) {
        const TaskConfig* row = RowOf(task.TaskId);
        if (row && row->tabType == static_cast<int>(ETaskTabType::DailyTask)) {
            task.Count = 0;
            task.Rewarded = false;
        }
    }
}

bool TaskData::ShowRedPoint() const {
    return std::any_of(Tasks.begin(), Tasks.end(),
                       [](const TaskItemData& task) { return Finished(task) && !task.Rewarded; });
}

bool TaskData::Finished(const TaskItemData& task) {
    const TaskConfig* row = RowOf(task.TaskId);
    return row && task.Count >= row->needCount;
}

}  // namespace zeph
