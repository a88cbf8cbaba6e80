#pragma once

#include "player/ETaskType.h"
#include "ui/ActivityWindow.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class ScrollRect;
}  // namespace engine

namespace zeph {

class PlayerData;
class TaskTab;

// The task window "ui_task" (no arguments) with three tabs: the daily tasks, the achievements
// (each chain showing its next step once the one before is claimed) and the bonus tasks, which
// audit mode hides. It opens on the daily tasks; each tab's dot tells that a task of it can be
// claimed.
class TaskView : public ActivityWindow {
public:
    // The managers the window and its rows use: the window manager, texts and the records (the
    // claims save them).
    std::span<const ManagerNeed> NeededManagers() const override;
    // Name of the window.
    static constexpr std::string_view kName = "ui_task";
    // Height of one row of the list.
    static constexpr float kRowHeight = 140;

    std::vector<TaskTab*> Tabs;                // the daily, achievement and bonus tabs
    engine::Button* BonusBtn = nullptr;        // the bonus tab's button (ClickBonus)
    engine::Button* CloseBtn = nullptr;        // closes the window
    engine::GameObject* Grid = nullptr;        // parent of the rows
    engine::GameObject* TaskItem = nullptr;    // the row template (a TaskGridItem)
    engine::ScrollRect* ScrollRect = nullptr;  // the list's scroll view

    // Wires the buttons.
    void Init() override;
    // Opens on the daily tasks, then asks for the banner ad.
    void OnEnter(const UIArgs& args) override;
    // Shows a tab.
    void SelectTab(ETaskTabType tab);
    // Shows the bonus tab.
    void ClickBonus() { SelectTab(ETaskTabType::Bonus); }
    // The tab shown.
    ETaskTabType CurrentTab() const { return _tab; }
    // Rebuilds the rows of the current tab.
    void InitGrid();
    // Shows each tab's mark and dot; hides the bonus tab in audit mode.
    void BindTab();
    // Stands the shown tabs side by side around the row's middle at the layout's spacing, so a
    // hidden tab leaves no gap.
    void CentreShownTabs();

private:
    ETaskTabType _tab = ETaskTabType::DailyTask;
    PlayerData* _player = nullptr;
};

}  // namespace zeph
