/*
 * Finds a cash milestone by comparing its id field, not its list position.
 */
#include "config/tables/SevenGoalWithDrawItemTbl.h"

namespace zeph {

const SevenGoalWithDrawItemConfig* SevenGoalWithDrawItemTbl::GetWithDrawItem(int id) const {
    return GetConfig([id](const SevenGoalWithDrawItemConfig& record) { return record.id == id; });
}

}  // namespace zeph
