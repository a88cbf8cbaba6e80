/*
 * Finds a task by handing an exact, case-sensitive taskId comparison to the inherited predicate
 * lookup.
 */
#include "config/tables/TaskTbl.h"

namespace zeph {

const TaskConfig* TaskTbl::GetConfig(const std::string& id) const {
    return GetConfig([&id](const TaskConfig& record) { return record.taskId == id; });
}

}  // namespace zeph
