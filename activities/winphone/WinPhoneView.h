#pragma once

#include "activities/winphone/TurntableSpin.h"
#include "config/tables/WinPhoneTurntableRewardsTbl.h"
#include "ui/ActivityWindow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace zeph {

class DHRedItem;
class PlayerData;
class WinPhoneTurnTableItem;

// The win-a-phone turntable "ui_winPhone" (no arguments): eight prize slots on a wheel that
// turns under a fixed pointer, the day's turns (the first free, then one rewarded video each),
// the chips collected of each prize kind and the delivery form. A spin's prize is shown in the
// confirmation "ui_reward" once the wheel has come to rest on it.
class WinPhoneView : public ActivityWindow {
public:
    // The managers the window uses: the window manager, the host bridge, the records, tips and
    // texts.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Name of the window.
    static constexpr std::string_view kName = "ui_winPhone";
    // Seconds the wheel rests on the prize before the confirmation opens.
    static constexpr float kAwardDelay = 0.8f;

    engine::GameObject* Mask = nullptr;          // blocks presses while the wheel turns
    engine::Button* Close = nullptr;             // closes the window
    engine::Button* TurnBtn = nullptr;           // spins the wheel
    engine::Button* tipsBtn = nullptr;           // shows the rules
    engine::Button* tipsCloseBtn = nullptr;      // hides the rules
    engine::Button* Address = nullptr;           // opens the delivery form
    engine::Button* AddressCloseBtn = nullptr;   // hides the delivery form
    engine::Button* GetMessageBtn = nullptr;     // saves the delivery form
    engine::Text* TurnCount = nullptr;           // turns left today
    engine::Text* TurnLabel = nullptr;           // the spin button's caption (free or video)
    engine::Text* TimeText = nullptr;            // the activity's dates
    engine::Text* tipsDesc = nullptr;            // the rules' text
    engine::GameObject* tips = nullptr;          // the rules panel
    engine::GameObject* AddressGo = nullptr;     // the delivery form panel
    engine::InputField* NameInput = nullptr;     // the receiver's name
    engine::InputField* PhoneInput = nullptr;    // the receiver's phone number
    engine::InputField* AddressInput = nullptr;  // the postal address
    engine::GameObject* Wheel = nullptr;         // the disc that turns, holding the slots
    std::vector<WinPhoneTurnTableItem*> TurnTableItems;  // the eight slots, slot order
    std::vector<DHRedItem*> DHRedItems;                  // the eight progress items, kinds 1 to 8

    // Wires the buttons and the form's fields.
    void Init() override;
    // Fills the wheel, the counters and the dates, then asks for the banner ad.
    void OnEnter(const UIArgs& args) override;
    // Turns the wheel while a spin runs and shows the prize when it has rested.
    void Update(float deltaTime) override;

    // The back action closes the window, except while the wheel turns.
    void OnBack() override;
    // The spin button: the day's first turn spins at once, the others after a rewarded video.
    void Turn();
    // True while a spin (or the video before it) runs.
    bool Spinning() const { return _spin.has_value() || _showingAd; }

private:
    // Spends a turn and starts the wheel towards the prize drawn, or shows why not.
    void StartSpin();
    // Opens the confirmation of the prize the wheel stopped on and refreshes the window.
    void ShowAward();
    // Shows the current round's prizes on the slots.
    void FillWheel();
    // Shows the turns left and the spin button's look.
    void FillTurns();
    // Shows the chips of each kind.
    void FillProgress();
    // Shows the rotation of the disc.
    void SetWheelAngle(float angle);
    // Hides every slot's glow.
    void ClearHighlights();
    // Opens the delivery form with the stored values.
    void OpenForm();
    // Checks an edited field: an accepted value is kept, a refused one is put back.
    void EndEdit(engine::InputField* field, std::string& accepted,
                 std::optional<std::string_view> (*check)(std::string_view));
    // Saves the form into the player record.
    void SaveForm();

    PlayerData* _player = nullptr;
    std::optional<TurntableSpin> _spin;                    // the spin running
    float _spinTime = 0;                                   // seconds since it started
    int _restSlot = 0;                                     // the slot under the pointer at rest
    std::optional<WinPhoneTurntableRewardsConfig> _prize;  // what the running spin won
    bool _showingAd = false;  // the video before a spin has not answered
    std::string _name;        // the form's accepted values
    std::string _phone;
    std::string _address;
};

}  // namespace zeph
