#pragma once

#include "config/TableClass.h"

#include <cstdint>

namespace zeph {

// A cash milestone of the seven-day event.
struct SevenGoalWithDrawItemConfig {
    int32_t id{};           // milestone id
    int32_t maxProgress{};  // event points needed
    float amount{};         // cash amount shown, yuan
    float actualAmount{};   // cash amount paid, yuan

    ZEPH_RECORD(SevenGoalWithDrawItemConfig, id, maxProgress, amount, actualAmount)
};

// The cash milestones of the seven-day event.
class SevenGoalWithDrawItemTbl : public TableClass<SevenGoalWithDrawItemConfig> {
public:
    ZEPH_TABLE_NAMES(SevenGoalWithDrawItemTbl, SevenGoalWithDrawItemConfig)

    // The first milestone with that id, or nullptr.
    const SevenGoalWithDrawItemConfig* GetWithDrawItem(int id) const;
};

}  // namespace zeph
