#pragma once

#include "rewards/RewardWindow.h"

#include <functional>
#include <string_view>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zeph {

// The energy offer "ui_getEnergy" and "ui_getFreeEnergy". Arguments: {bool free, int count,
// optional action, optional on-close action}. A free offer ("message_des_energy", may be followed
// by an interstitial like the confirmation) shows the free button; otherwise the video button
// (FreeEnergy), whose success also counts for the energy-by-ad task, under "getfree_energy" (energy
// is short) when the player has none left and "getvideo_energy" otherwise. Taking adds the
// energy, saves, closes, opens "ui_reward" with (Energy, count) and then runs the action. Closing
// follows the close chance, grants nothing and then runs the on-close action.
class GetFreeEnergyView : public RewardWindow {
public:
    // Name of the window opened by the grid's energy rewards and the activities.
    static constexpr std::string_view kName = "ui_getEnergy";
    // Name of the same window opened when buying without energy.
    static constexpr std::string_view kOutOfEnergyName = "ui_getFreeEnergy";

    // The offer's arguments by name.
    struct Args {
        bool free = false;                // taken without a video
        int count = 0;                    // the energy
        std::function<void()> onTake{};   // runs after taking
        std::function<void()> onClose{};  // runs after closing without taking
        // The positional arguments {free, count, onTake, onClose}, none for no action.
        UIArgs Pack() const;
        // The offer read from its positional arguments, the count within 0 and kMaxCount.
        static Args Unpack(const UIArgs& args);
    };

    engine::Text* Des = nullptr;            // why energy is offered
    engine::Text* Count = nullptr;          // the energy
    engine::Button* SureBtn = nullptr;      // video, then the energy
    engine::Button* FreeSureBtn = nullptr;  // takes the energy
    engine::Button* CloseBtn = nullptr;     // closes without taking

    bool isFree = false;            // free offer
    int energyCount = 0;            // energy offered
    std::function<void()> action;   // runs after granting
    std::function<void()> onClose;  // runs after closing without taking

    // Wires the buttons.
    void Init() override;
    // Shows the offer and guards its buttons.
    void OnEnter(const UIArgs& args) override;

protected:
    void SetButtonsLocked(bool locked) override;
    engine::Button* BackButton() const override { return CloseBtn; }

private:
    // The localisation key of the offer's description.
    std::string_view Description() const;
    // Adds the energy, closes, confirms, runs the action.
    void Take();
};

}  // namespace zeph
