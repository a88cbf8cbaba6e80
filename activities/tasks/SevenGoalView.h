#pragma once

#include "ui/ActivityWindow.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace zeph {

class DayItem;
class PlayerData;

// The seven-day goal window "ui_sevengoal" (no arguments): a tab per event day, the goals of the
// day shown, the time left of the event, and the cash milestone that the event score unlocks.
// Days after today cannot be opened (outside audit mode); audit mode hides the cash milestone
// and lets the goals take its place.
class SevenGoalView : public ActivityWindow {
public:
    // The managers the window and its goal rows use: the window manager, the host bridge, the
    // records, texts and the WeChat binding (the cash milestones).
    std::span<const ManagerNeed> NeededManagers() const override;
    // Name of the window.
    static constexpr std::string_view kName = "ui_sevengoal";
    // Height of one goal row.
    static constexpr float kRowHeight = 118;
    // From this day on the day strip is moved left, so the last days are in view.
    static constexpr int kShiftFromDay = 5;
    // How far the day strip moves then: two tabs of 114, so the frame of five shows days 3 to 7.
    static constexpr float kDayShift = 228;
    // In audit mode: where the goals part moves, and the height and place of its background.
    static constexpr float kAuditGoalsY = 30;
    static constexpr float kAuditBgHeight = 520;
    static constexpr float kAuditBgY = -120;

    std::vector<DayItem*> DayItems;               // the tabs of days 1 to 7
    engine::RectTransform* DayContent = nullptr;  // the strip of day tabs
    engine::GameObject* Grid = nullptr;           // parent of the goal rows
    engine::GameObject* GoalItem = nullptr;       // the goal row template (a SevenGoalItem)
    engine::Text* CountDown = nullptr;            // time left of the event
    engine::GameObject* Audit = nullptr;          // the cash milestone part; hidden in audit mode
    engine::RectTransform* OAudit = nullptr;      // the goals part
    engine::RectTransform* AuditBg = nullptr;     // behind the goal rows
    engine::Slider* DrawSlider = nullptr;         // event score towards the milestone
    engine::Text* DrawProgress = nullptr;         // "score/target"
    engine::Text* DrawAmount = nullptr;           // the milestone's cash
    engine::Button* DrawBtn = nullptr;            // asks for the milestone's cash (GotoDraw)
    engine::Button* CloseBtn = nullptr;           // closes the window

    // Wires the buttons.
    void Init() override;
    // Labels the day tabs, applies the audit look and shows the event (no banner ad).
    void OnEnter(const UIArgs& args) override;
    // Shows today's goals, the milestone and the time left; only the dots once the event is over.
    void InitData();
    // Shows the goals of a day.
    void ShowTaskByDay(int day);
    // A day tab pressed: a later day shows "qrmb_3" (outside audit mode), else the day.
    void ClickDay(int day);
    // The cash milestone's button.
    void GotoDraw();
    // The day shown.
    int ShownDay() const { return _day; }

protected:
    // Counts the time left down.
    void Update(float deltaTime) override;

private:
    // Shows each day tab's dot.
    void UpdateDayDots();
    // Shows the milestone with the event score.
    void BindDraw();

    PlayerData* _player = nullptr;
    int _day = 1;            // the day shown
    int _today = 1;          // the event day of today
    double _countDown = 0;   // seconds left of the event
    int _shownSeconds = -1;  // the whole seconds the countdown shows
    int _shownScore = 0;     // the score the milestone shows
};

}  // namespace zeph
