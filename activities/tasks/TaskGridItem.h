#pragma once

#include "config/tables/TaskTbl.h"
#include "ui/UIItemBase.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace zeph {

class PlayerData;

// One row of "ui_task": the task's description, reward and progress, with the claim button once
// finished, the go button before, and the rewarded mark after the reward was taken.
class TaskGridItem : public UIItemBase {
public:
    // Side of the reward icon in audit mode.
    static constexpr float kAuditIconSize = 45;

    engine::Text* Desc = nullptr;            // what to do
    engine::Text* RewardName = nullptr;      // what it pays
    engine::Image* RewardIcon = nullptr;     // the reward's icon
    engine::Slider* Slider = nullptr;        // progress towards the target
    engine::Text* Progress = nullptr;        // "count/target"
    engine::Button* GetBtn = nullptr;        // claims the reward
    engine::Button* GotoBtn = nullptr;       // goes where the task is done
    engine::GameObject* Rewarded = nullptr;  // the reward was taken

    // Binds the row to a task; `redraw` runs after each claim press (the window's list and tabs).
    void Init(const TaskConfig& row, std::function<void()> redraw);
    // Shows the task and its state.
    void BindValue();
    // The claim button: the reward's pop-up, or the tip saying why not.
    void OnClickGetAward();
    // The go button: the task's window, or back to the main screen.
    void OnClickGoto();
    // The task's row.
    const TaskConfig& Row() const { return _row; }

protected:
    // Wires the buttons.
    void Awake() override;

private:
    TaskConfig _row;
    PlayerData* _player = nullptr;
    std::function<void()> _redraw;
};

}  // namespace zeph
