#pragma once

#include "config/RecordIndex.h"
#include "config/TableClass.h"

#include <cstdint>
#include <string>

namespace zeph {

// One task: what it counts, its target and its reward.
struct TaskConfig {
    std::string taskId{};      // key
    std::string preTaskId{};   // task to finish and claim first; empty for none
    int32_t tabType{};         // 1 daily task, 2 achievement, 3 bonus
    int32_t taskType{};        // counted game event (ETaskType 1 to 11)
    int32_t needCount{};       // target count
    std::string desc{};        // description
    int32_t rewardType{};      // 1 money, 2 energy, 3 box, 4 audit money
    int32_t rewardCount{};     // reward amount
    std::string rewardIcon{};  // reward icon
    std::string rewardName{};  // reward name
    std::string window{};      // window the go button opens; empty returns to the main screen
    int32_t sort{};            // display order

    ZEPH_RECORD(TaskConfig, taskId, preTaskId, tabType, taskType, needCount, desc, rewardType,
                rewardCount, rewardIcon, rewardName, window, sort)
};

// The tasks of the task window.
class TaskTbl : public TableClass<TaskConfig> {
public:
    ZEPH_TABLE_NAMES(TaskTbl, TaskConfig)
    using TableClass<TaskConfig>::GetConfig;

    // The first record whose taskId equals `id`, or nullptr.
    const TaskConfig* GetConfig(const std::string& id) const override;

protected:
    // Indexes the records by taskId.
    void ListRead() override;

private:
    RecordIndex<TaskConfig, std::string> _byTaskId{&TaskConfig::taskId};  // records by taskId
};

}  // namespace zeph
