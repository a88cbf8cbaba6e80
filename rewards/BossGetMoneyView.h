#pragma once

#include "rewards/RewardWindow.h"

#include <string_view>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zeph {

// The boss red packet "ui_getbossmoney" (no arguments): offers the oldest pending amount of the
// player record's `BossRedPocketList` for a video (Boss). On success the entry is removed and
// the money added in one save, then the window closes by the close chance and "ui_reward"
// confirms. A failed video pays and removes nothing; closing keeps the amount pending.
class BossGetMoneyView : public RewardWindow {
public:
    // Name of the window.
    static constexpr std::string_view kName = "ui_getbossmoney";
    // Seconds before the close button shows.
    static constexpr float kCloseDelay = 2;

    engine::Button* CloseButton = nullptr;     // closes; the amount stays pending
    engine::Button* GetMoneyButton = nullptr;  // video, then the amount
    engine::Text* Count = nullptr;             // the pending amount

    // Wires the buttons.
    void Init() override;
    // Shows the pending amount; the close button comes after a while (at once in audit mode).
    void OnEnter(const UIArgs& args) override;
    // The get button: nothing with no pending amount, else the video.
    void OnClickGet();

protected:
    // The boss window keeps its get button alive from the start.
    void SetButtonsLocked(bool /*locked*/) override {}
    engine::Button* BackButton() const override { return CloseButton; }

private:
    // Pays the oldest pending amount after the video.
    void Take();
};

}  // namespace zeph
