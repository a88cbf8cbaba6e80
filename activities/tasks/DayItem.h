#pragma once

#include "ui/UIItemBase.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zeph {

// One day tab of "ui_sevengoal": "第N天", the mark of the day shown and the dot telling that a
// goal of that day can be claimed.
class DayItem : public UIItemBase {
public:
    engine::Text* Label = nullptr;           // "第N天"
    engine::Button* DayBtn = nullptr;        // shows the day
    engine::GameObject* Selected = nullptr;  // shown while the day is shown
    engine::GameObject* RedPoint = nullptr;  // shown while a goal of the day is claimable

    // Binds the tab to a day; `click` runs with the day when the tab is pressed.
    void Init(int day, std::function<void(int)> click);
    // The tab's day.
    int Day() const { return _day; }
    // Shows or hides the selected mark.
    void SetSelected(bool selected);
    // Shows or hides the dot.
    void SetRedPoint(bool shown);

protected:
    // Wires the button.
    void Awake() override;

private:
    int _day = 0;
    std::function<void(int)> _click;
};

}  // namespace zeph
