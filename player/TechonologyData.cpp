/*
 * Finds or creates the entry of a study or exchange item and clears the daily counts. Since both
 * tables share one list, each lookup goes by table and number together. newDay does not check the
 * date or touch ResetLastTotalDays, so each call clears the counts again.
 */
#include "player/TechonologyData.h"

#include "config/TableManager.h"
#include "config/tables/ShopTbl.h"
#include "config/tables/TechnologyTbl.h"
#include "player/BookItemState.h"

#include <algorithm>
#include <string>

namespace zeph {

namespace {

// The row of an entry in its own table, or nullptr.
const StudyItemConfig* RowOf(const TechonologyItemData& entry) {
    const std::string id = std::to_string(entry.Id);
    switch (entry.Table) {
        case StudyTable::Technology:
            return TableManager::GetConfig<TechnologyTbl>(id);
        case StudyTable::Shop:
            return TableManager::GetConfig<ShopTbl>(id);
    }
    // Reached only when the stored table number is neither of the two; newDay then leaves the
    // entry alone.
    return nullptr;
}

}  // namespace

TechonologyItemData& TechonologyData::GetData(StudyTable table, std::int32_t id) {
    const auto found = std::find_if(Datas.begin(), Datas.end(), [&](const auto& entry) {
        return entry.Table == table && entry.Id == id;
    });
    if (found != Datas.end()) {
        return *found;
    }
    TechonologyItemData& entry = Datas.emplace_back();
    entry.Id = id;
    entry.Table = table;
    return entry;
}

void TechonologyData::newDay() {
    for (TechonologyItemData& entry : Datas) {
        const StudyItemConfig* row = RowOf(entry);
        if (!row || row->WatchCount <= 0) {
            continue;
        }
        entry.TodayCurrentStudyCount = 0;
        // Only a collected study goes back to waiting; one in any other state keeps it, along with
        // its start time.
        if (entry.StudyState == static_cast<std::int32_t>(BookItemState::AlreadyReward)) {
            entry.StudyState = static_cast<std::int32_t>(BookItemState::WaitStudy);
        }
    }
}

}  // namespace zeph
