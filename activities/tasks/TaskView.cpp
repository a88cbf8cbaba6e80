/*
 * Runs the task window: it picks a tab, lists that tab's tasks and keeps the tab marks and dots
 * current. Opening creates missing task entries first and then selects the daily tab. SelectTab
 * stores the choice before InitGrid rebuilds the rows and BindTab updates the tabs, since both
 * read _tab. A row's redraw callback repeats those last two steps, so a claim can change the list
 * and the dots together.
 */
#include "activities/tasks/TaskView.h"

#include "activities/tasks/TaskGridItem.h"
#include "activities/tasks/TaskList.h"
#include "activities/tasks/TaskTab.h"
#include "core/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/TaskData.h"
#include "ui/AuditMode.h"
#include "ui/LocalizationManager.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <cstddef>
#include <vector>

namespace zeph {

namespace {

// A new player part way through the day: one daily task claimable, one claimed, one going.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(TaskView::kName, {}, [] {
    if (const DataManager& data = SceneContext::Get<DataManager>(); data.Store()) {
        PlayerData& player = data.Player();
        player.TaskData->AddTaskCount(ETaskType::Merge, 30);
        player.TaskData->AddTaskCount(ETaskType::Sign, 1);
        player.TaskData->GetTask("1006").Rewarded = true;
        player.TaskData->AddTaskCount(ETaskType::KillEnemy, 87);
        player.TaskData->AddTaskCount(ETaskType::Tower, 12);
    }
});

// The tab a tab position stands for.
ETaskTabType TabAt(std::size_t index) {
    // Position 0 stands for value 1 and position 2 for value 3, so the order of Tabs must follow
    // the enum.
    return static_cast<ETaskTabType>(static_cast<int>(index) + 1);
}

}  // namespace

std::span<const ManagerNeed> TaskView::NeededManagers() const {
    return SceneNeeds<UIManager, LocalizationManager, DataManager>::kList;
}

void TaskView::Init() {
    WireClose(CloseBtn);
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        TaskTab* tab = Tabs[i];
        // The bonus tab is left out because BonusBtn selects it through its own listener below.
        if (tab && tab->TabBtn && TabAt(i) != ETaskTabType::Bonus) {
            tab->TabBtn->onClick.AddListener(this, [this, i] { SelectTab(TabAt(i)); });
        }
    }
    if (BonusBtn) {
        BonusBtn->onClick.AddListener(this, [this] { ClickBonus(); });
    }
}

void TaskView::OnEnter(const UIArgs& /*args*/) {
    _player = DataManager::LoadedPlayer();
    if (_player) {
        // Must come before the tabs are bound: HasReward takes the records as const and cannot add
        // entries.
        TaskList::CreateEntries(*_player->TaskData);
    }
    SelectTab(ETaskTabType::DailyTask);
    PlayBannerAd();
}

void TaskView::SelectTab(ETaskTabType tab) {
    _tab = tab;
    InitGrid();
    BindTab();
}

void TaskView::InitGrid() {
    if (!_player || !Grid || !TaskItem) {
        return;
    }
    for (const auto& row : Grid->Children()) {
        row->Destroy();
    }
    const std::vector<const TaskConfig*> rows = TaskList::Shown(*_player->TaskData, _tab);
    int index = 0;
    for (const TaskConfig* task : rows) {
        engine::GameObject* row = engine::GameObject::Instantiate(*TaskItem, Grid);
        row->SetName(task->taskId);
        row->SetActive(true);
        // The slot is the count of rows placed so far; after the loop the same counter tells
        // FitRows how many rows there are, 0 for an empty tab.
        PlaceRow(row->Transform(), index++, 1, kRowHeight);
        if (auto* item = row->GetComponent<TaskGridItem>()) {
            // Rebuilds the whole list, including the row that called it, because a claim can
            // change both the order and which tasks are listed.
            item->Init(*task, [this] {
                InitGrid();
                BindTab();
            });
        }
    }
    FitRows(Grid->Transform(), index, 1, kRowHeight);
    // Set after FitRows, since a normalized position depends on the height of the content.
    if (ScrollRect) {
        ScrollRect->SetVerticalNormalizedPosition(1);
    }
}

void TaskView::BindTab() {
    if (!_player) {
        return;
    }
    const bool audit = AuditMode::IsOn();
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        TaskTab* tab = Tabs[i];
        if (!tab) {
            continue;
        }
        const ETaskTabType type = TabAt(i);
        tab->Bind(type == _tab, TaskList::HasReward(*_player->TaskData, type));
        if (type == ETaskTabType::Bonus) {
            tab->Object().SetActive(!audit);
        }
    }
    // Comes after the loop because it places the tabs by their active state, which the loop may
    // just have changed.
    CentreShownTabs();
}

void TaskView::CentreShownTabs() {
    // The spacing is measured between the first two tabs, so both must exist.
    if (Tabs.size() < 2 || !Tabs[0] || !Tabs[1]) {
        return;
    }
    // The layout's spacing, which moving every tab by it keeps.
    const float step =
        Tabs[1]->Transform().anchoredPosition.x - Tabs[0]->Transform().anchoredPosition.x;
    std::vector<TaskTab*> shown;
    for (TaskTab* tab : Tabs) {
        if (tab && tab->Object().ActiveSelf()) {
            shown.push_back(tab);
        }
    }
    // Also protects the size() - 1 below, which would wrap around for an empty list.
    if (shown.empty()) {
        return;
    }
    // Centres the group on 0: with a step of 200, three tabs stand at -200, 0 and 200, and two at
    // -100 and 100.
    const float first = -step * static_cast<float>(shown.size() - 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->Transform().anchoredPosition.x = first + step * static_cast<float>(i);
    }
}

}  // namespace zeph
