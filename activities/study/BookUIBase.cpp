/*
 * Supplies the study window's row count and exchange tab, while the base window is told the rest
 * through its overrides. A gallery sample prepares three study records in different states.
 */
#include "activities/study/BookUIBase.h"

#include "activities/study/TechnologyView.h"
#include "config/TableManager.h"
#include "config/tables/TechnologyTbl.h"
#include "core/SceneContext.h"
#include "core/Utils.h"
#include "engine/ui/Button.h"
#include "player/BookItemState.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/TechonologyData.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

namespace zeph {

namespace {

// The sample: a study counting down, one to collect and one used up for today.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(BookUIBase::kName, {}, [] {
    const DataManager& data = SceneContext::Get<DataManager>();
    if (!data.Store()) {
        return;
    }
    TechonologyData& studies = *data.Player().TechData;
    TechonologyItemData& counting = studies.GetData(StudyTable::Technology, 1);
    counting.StudyState = static_cast<std::int32_t>(BookItemState::UnderStudy);
    counting.TodayCurrentStudyCount = 1;
    // For a 60-second study seen at this same moment, 60 + 1 - 25 = 36 seconds are left, and the
    // first tick shows 35.
    counting.LastTotalSeconds = Utils::GetNowGreenwichTotalSeconds() - 25;
    TechonologyItemData& done = studies.GetData(StudyTable::Technology, 2);
    done.StudyState = static_cast<std::int32_t>(BookItemState::CanReward);
    done.TodayCurrentStudyCount = 2;
    // Counts as used up only if the row's WatchCount is between 1 and 4.
    studies.GetData(StudyTable::Technology, 3).TodayCurrentStudyCount = 4;
});

}  // namespace

void BookUIBase::Init() {
    StudyListWindow::Init();
    if (ExchangeTab) {
        ExchangeTab->onClick.AddListener(
            this, [this] { Need<UIManager>().ShowUI(TechnologyView::kName); });
    }
}

// Without a loaded table the count is 0, so the window asks for no rows.
int BookUIBase::RowCount() const {
    const TechnologyTbl* table = TableManager::GetTable<TechnologyTbl>();
    return table ? static_cast<int>(table->list.size()) : 0;
}

}  // namespace zeph
