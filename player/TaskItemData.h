#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace zeph {

// Counter of one task.
struct TaskItemData {
    std::string TaskId;      // the task table key
    std::int32_t Count = 0;  // counted so far
    bool Rewarded = false;   // the reward was taken

    ZEPH_RECORD(TaskItemData, TaskId, Count, Rewarded)
};

}  // namespace zeph
