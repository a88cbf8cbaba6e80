#pragma once

#include "rewards/RewardWindow.h"

#include <functional>
#include <string_view>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zeph {

// The gift-box offer "ui_getBox". Arguments: {bool free, int count (at most kMaxBoxes),
// optional action}. A free
// offer shows the free button, otherwise the video button (ADMoney). Taking adds the boxes to
// the grid, closes, opens "ui_reward" with (Box, count) and then runs the action. Closing follows
// the close chance and grants nothing.
class GetBoxView : public RewardWindow {
public:
    // Name of the window.
    static constexpr std::string_view kName = "ui_getBox";
    // Most boxes one offer grants (boxes without room wait in the player record).
    static constexpr int kMaxBoxes = 100;

    // The offer's arguments by name.
    struct Args {
        bool free = false;               // taken without a video
        int count = 0;                   // the boxes
        std::function<void()> onTake{};  // runs after taking
        // The positional arguments {free, count, onTake}, none for no action.
        UIArgs Pack() const;
        // The offer read from its positional arguments, the count within 0 and kMaxBoxes.
        static Args Unpack(const UIArgs& args);
    };

    engine::Text* Count = nullptr;         // "礼盒xN"
    engine::Button* FreeGetBtn = nullptr;  // takes the boxes
    engine::Button* AdGetBtn = nullptr;    // video, then the boxes
    engine::Button* CloseBtn = nullptr;    // closes without taking

    bool isFree = false;           // free offer
    int count = 0;                 // boxes offered
    std::function<void()> action;  // runs after granting

    // Wires the buttons.
    void Init() override;
    // Shows the offer.
    void OnEnter(const UIArgs& args) override;

protected:
    // The box offer keeps its buttons alive from the start.
    void SetButtonsLocked(bool /*locked*/) override {}
    engine::Button* BackButton() const override { return CloseBtn; }

private:
    // Adds the boxes, closes, confirms, runs the action.
    void Take();
};

}  // namespace zeph
