#pragma once

#include "engine/json/Json.h"
#include "player/TaskItemData.h"

#include <vector>

namespace zeph {

// The player's task counters.
struct TaskData {
    std::vector<TaskItemData> Tasks;  // one entry per task seen

    ZEPH_RECORD(TaskData, Tasks)
};

}  // namespace zeph
