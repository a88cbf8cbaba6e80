#pragma once

#include "ui/ActivityWindow.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace zeph {

class OnlineProcessItem;
class PlayerData;
class SignDayItem;

// The sign-in window "ui_sign" (arguments ignored): the seven days of the current cycle over
// today's four online milestones. The sign-in button pays the current day's reward through its
// pop-up and is drawn enabled while today is unsigned (grey, a press tells that today is signed);
// the online button takes the first milestone reached and not taken (grey while none is, a press
// tells so), each milestone's own button takes it directly. In audit mode the
// milestones are hidden and the window shrinks to the days.
class SignView : public ActivityWindow {
public:
    // The managers the window uses: the window manager and the records.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Name of the window.
    static constexpr std::string_view kName = "ui_sign";
    // The window's height and centre height in audit mode, when only the days show.
    static constexpr float kAuditHeight = 500;
    static constexpr float kAuditCentreY = 80;

    engine::Button* SignButton = nullptr;                  // signs in today
    engine::Button* OnlineButton = nullptr;                // takes the first milestone due
    engine::Button* CloseBtn = nullptr;                    // closes the window
    std::vector<SignDayItem*> SignDayItemList;             // the cycle's days, in order
    engine::GameObject* OnlineObj = nullptr;               // the milestone area
    engine::RectTransform* BgTrect = nullptr;              // the window's background
    zeph::OnlineProcessItem* OnlineProcessItem = nullptr;  // the milestone bar

    // Wires the buttons.
    void Init() override;
    // Starts a new cycle when this one is over and fills the window (no banner ad).
    void OnEnter(const UIArgs& args) override;
    // Shows the cycle's days, the milestones and the buttons' states.
    void Fill();
    // The sign-in button: pays today's reward, or tells that today is signed.
    void ClickSign();
    // The online button: takes the first milestone due, or tells that none is.
    void ClickOnline();
    // Takes milestone `index` when it is due; nothing otherwise.
    void TakeOnline(std::size_t index);

private:
    // Shows the days of the cycle.
    void FillDays(bool audit);

    PlayerData* _player = nullptr;  // the player record
};

}  // namespace zeph
