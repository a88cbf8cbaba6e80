/*
 * Fills the list window with the rows of the shop table and writes the coin label around them:
 * once on entry, before the delayed rows appear, and again when they have been shown. The study
 * tab either uncovers the study window or opens it, depending on the window stack. A sample for
 * the UI gallery is registered during static initialisation.
 */
#include "activities/study/TechnologyView.h"

#include "activities/study/BookUIBase.h"
#include "config/TableManager.h"
#include "config/tables/ShopTbl.h"
#include "core/SceneContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/TechonologyData.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <string>

namespace zeph {

namespace {

// The sample: enough coins for the first rows, the first exchange used up for today.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(TechnologyView::kName, {}, [] {
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        data.Player().Money = 1280;
        data.Player().TechData->GetData(StudyTable::Shop, 1).TodayCurrentStudyCount = 5;
    }
});

}  // namespace

void TechnologyView::Init() {
    StudyListWindow::Init();
    if (StudyTab) {
        StudyTab->onClick.AddListener(this, [] { OpenStudy(); });
    }
}

void TechnologyView::OnEnter(const UIArgs& args) {
    ShowMoney();
    StudyListWindow::OnEnter(args);
}

int TechnologyView::RowCount() const {
    const ShopTbl* table = TableManager::GetTable<ShopTbl>();
    // Without the table no rows are made, so the next entry asks for the count again.
    return table ? static_cast<int>(table->list.size()) : 0;
}

void TechnologyView::ShowMoney() {
    const DataManager& data = Need<DataManager>();
    if (MoneyText && data.Store()) {
        MoneyText->text = std::to_string(data.Player().Money);
    }
}

void TechnologyView::OpenStudy() {
    UIManager& windows = SceneContext::Get<UIManager>();
    const auto& stack = windows.Stack();
    // The window below the top is at size - 2, which is index 0 with two windows open; the size
    // test keeps the unsigned index from wrapping. Closing in that case avoids stacking a second
    // study window.
    if (stack.size() >= 2 && stack[stack.size() - 2]._uiName == BookUIBase::kName) {
        windows.CloseUI();
    } else {
        windows.ShowUI(BookUIBase::kName);
    }
}

}  // namespace zeph
