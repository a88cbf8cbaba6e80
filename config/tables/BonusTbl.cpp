/*
 * Looks up a day's bonus record by position, with day 1 at index 0.
 */
#include "config/tables/BonusTbl.h"

namespace zeph {

const BonusConfig* BonusTbl::GetBonusConfig(int day) const {
    if (day < 1 || static_cast<std::size_t>(day) > list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(day) - 1];
}

}  // namespace zeph
