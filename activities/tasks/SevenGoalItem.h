#pragma once

#include <string_view>

#include "activities/tasks/SevenGoalItemContent.h"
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

// One goal row of "ui_sevengoal": icon, text and progress, the points it adds to the event score
// and its reward, with the go button while in progress, the claim button once complete and the
// got mark once claimed. An advertisement goal's go button plays the video it counts.
class SevenGoalItem : public UIItemBase {
public:
    // The windows of other activities a goal leads to.
    static constexpr std::string_view kWinPhoneWindow = "ui_winPhone";
    static constexpr std::string_view kRouletteWindow = "ui_roulette";
    static constexpr std::string_view kSignWindow = "ui_sign";
    // Scale of the icon in audit mode.
    static constexpr float kAuditIconScale = 0.7f;
    // Where an advertisement goal's caption sits right of the button's centre, beside the
    // video face's film icon (other captions are centred).
    static constexpr float kAdLabelShift = 20;

    engine::Image* Icon = nullptr;          // the goal's icon
    engine::Text* Desc = nullptr;           // the goal and its progress
    engine::Text* Score = nullptr;          // "进度+N"
    engine::GameObject* ScoreBg = nullptr;  // behind the points; hidden in audit mode
    engine::Text* Reward = nullptr;         // the reward
    engine::Slider* Slider = nullptr;       // progress towards the target
    engine::Text* Progress = nullptr;       // "current/target"
    engine::Button* GetBtn = nullptr;       // claims the reward
    engine::Button* GotoBtn = nullptr;      // goes where the goal is done
    engine::Image* GotoImage = nullptr;     // the go button's face
    engine::Text* GotoLabel = nullptr;      // the go button's caption
    engine::GameObject* Got = nullptr;      // the goal was claimed

    // Binds the row to a goal; `changed` runs when the goal's record changed here (an
    // advertisement counted, a claim offered).
    void Init(const SevenGoalItemContent& content, std::function<void()> changed);
    // Shows the goal.
    void BindValue();
    // The go button, by goal kind.
    void Goto();
    // The claim button: the reward's pop-up when the goal is claimable.
    void Get();
    // What the row shows.
    const SevenGoalItemContent& Content() const { return _content; }

protected:
    // Wires the buttons.
    void Awake() override;

private:
    SevenGoalItemContent _content;
    std::function<void()> _changed;
};

}  // namespace zeph
