#pragma once

#include "player/ERewardType.h"
#include "rewards/RewardWindow.h"

#include <string_view>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zeph {

// The confirmation "ui_reward": shows what was received and grants nothing. Arguments:
// {ERewardType type, int count, optional bool fromAd (false when missing)}. Without an ad, an
// interstitial may follow ("RewardViewInteractionAdPro", after
// "RewardViewInteractionAdDelaySeconds"). Both buttons close it; after money, the main screen
// plays the big red packet (not in audit mode) and the rising amount (shown, not paid again).
class RewardView : public RewardWindow {
public:
    // Name of the window.
    static constexpr std::string_view kName = "ui_reward";

    // The confirmation's arguments by name.
    struct Args {
        ERewardType type = ERewardType::Energy;  // what was received
        int count = 0;                           // how many
        bool fromAd = false;                     // it came from an ad
        // The positional arguments {type, count, fromAd}.
        UIArgs Pack() const;
        // The confirmation read from its positional arguments (an unknown type when missing).
        static Args Unpack(const UIArgs& args);
    };

    engine::Button* CloseBtn = nullptr;    // closes
    engine::Button* SureButton = nullptr;  // closes
    engine::Text* Des = nullptr;           // the description
    engine::Text* Num = nullptr;           // the count
    engine::Image* ItemIcon = nullptr;     // the icon

    ERewardType type = ERewardType::Energy;  // what is shown
    int num = 0;                             // how many
    bool ad = false;                         // came from an ad

    // Wires the buttons.
    void Init() override;
    // Shows the reward, guards the buttons, may schedule the interstitial.
    void OnEnter(const UIArgs& args) override;

protected:
    void SetButtonsLocked(bool locked) override;
    engine::Button* BackButton() const override { return CloseBtn; }

private:
    // Closes; after money plays the main screen's effects.
    void OnClickClose();
};

}  // namespace zeph
