/*
 * Selects seven-day goals by passing conditions to the base lookups: day and type for a single
 * goal, day alone for a list.
 */
#include "config/tables/SevenGoalTbl.h"

namespace zeph {

const SevenGoalConfig* SevenGoalTbl::GetSevenGoalItemByDayType(int day, int type) const {
    return GetConfig([day, type](const SevenGoalConfig& record) {
        return record.day == day && record.type == type;
    });
}

std::vector<const SevenGoalConfig*> SevenGoalTbl::GetSevenGoalItemByDay(int day) const {
    return GetConfigAll([day](const SevenGoalConfig& record) { return record.day == day; });
}

}  // namespace zeph
