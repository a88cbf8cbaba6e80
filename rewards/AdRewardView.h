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

// The ad-only reward "ui_adReward", opened by the grid's top-level merge. Arguments:
// {ERewardType type, int count}. For Energy it shows the count, "message_des_energy" and the
// energy icon; a video (ADReward) then adds the energy, closes and opens "ui_reward" with
// (type, count, true). Other types grant nothing. The close button closes at once.
class AdRewardView : public RewardWindow {
public:
    // Name of the window.
    static constexpr std::string_view kName = "ui_adReward";
    // Icon of the energy offer.
    static constexpr std::string_view kEnergySprite = "ui_icon_xydzp_1";

    engine::Text* Des = nullptr;             // the description
    engine::Text* Num = nullptr;             // the count
    engine::Image* ItemIcon = nullptr;       // the icon
    engine::Button* AdSureButton = nullptr;  // video, then the reward
    engine::Button* CloseBtn = nullptr;      // closes without taking

    // The offer's arguments by name.
    struct Args {
        ERewardType type = ERewardType::Energy;  // the reward
        int count = 0;                           // how many
        // The positional arguments {type, count}.
        UIArgs Pack() const { return {type, count}; }
        // The offer read from its positional arguments (an unknown type when missing).
        static Args Unpack(const UIArgs& args) {
            return {args.Get<ERewardType>(0, static_cast<ERewardType>(-1)), CountArg(args, 1)};
        }
    };

    ERewardType type = ERewardType::Energy;  // the reward
    int num = 0;                             // how many

    // Wires the buttons.
    void Init() override;
    // Shows the offer and guards its buttons.
    void OnEnter(const UIArgs& args) override;

protected:
    void SetButtonsLocked(bool locked) override;
    engine::Button* BackButton() const override { return CloseBtn; }

private:
    // Grants the reward after the video, closes and confirms.
    void Take();
};

}  // namespace zeph
