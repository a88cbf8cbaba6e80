/*
 * Runs a list window whose rows are made late and kept: entering freezes the scroll view and
 * schedules ShowRows, which unfreezes it, builds the rows if there are none yet and then shows
 * each one. Derived windows supply the template, the name prefix and the row count, and get
 * OnRowsShown as the last step. Later entries reuse the pointers in _items and only refresh the
 * rows.
 */
#include "activities/study/StudyListWindow.h"

#include "activities/study/StudyItemBase.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"

#include <string>

namespace zeph {

std::span<const ManagerNeed> StudyListWindow::NeededManagers() const {
    return SceneNeeds<UIManager, SDKManager, DataManager>::kList;
}

void StudyListWindow::Init() {
    WireClose(CloseBtn);
}

void StudyListWindow::OnEnter(const UIArgs& /*args*/) {
    if (Scroll) {
        Scroll->SetEnabled(false);
    }
    PlayBannerAd();
    Invoke([this] { ShowRows(); }, kShowDelay);
}

void StudyListWindow::ShowRows() {
    if (Scroll) {
        Scroll->SetEnabled(true);
    }
    // An empty list is the only sign that rows are still to be made, so a pass that made none, for
    // want of a template or of table rows, is tried again on the next entry.
    if (_items.empty()) {
        CreateItems();
    }
    for (StudyItemBase* item : _items) {
        item->Show();
    }
    OnRowsShown();
}

void StudyListWindow::CreateItems() {
    engine::GameObject* templateObject = ItemTemplate();
    if (!templateObject || !ContentTrans) {
        engine::Log::Error("study window '" + Object().Name() + "' has no row template or list");
        return;
    }
    const int rows = RowCount();
    for (int i = 1; i <= rows; ++i) {
        engine::GameObject* row =
            engine::GameObject::Instantiate(*templateObject, &ContentTrans->Owner());
        // The name must be set before Bind, which reads the number from it. Numbers start at 1 and
        // positions at 0, so row 3 goes to position 2.
        row->SetName(std::string(ItemPrefix()) + std::to_string(i));
        PlaceRow(row->Transform(), i - 1, 1, kRowHeight);
        auto* item = row->GetComponent<StudyItemBase>();
        if (!item) {
            engine::Log::Error("study window '" + Object().Name() +
                               "': the row template is no "
                               "study item");
            row->Destroy();
            return;
        }
        item->Bind();
        row->SetActive(true);
        _items.push_back(item);
    }
    FitRows(*ContentTrans, rows, 1, kRowHeight);
    if (Scroll) {
        Scroll->SetVerticalNormalizedPosition(1);
    }
}

}  // namespace zeph
