#pragma once

#include "config/tables/WithDrawConfig.h"
#include "ui/UIItemBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace zeph {

class WithDrawView;
struct WithDrawData;

// One option of "ui_withdraw": its amount and the withdrawals left. An option with nothing
// left (used up, disabled, or beyond the ids the window pays) is grey and takes no clicks; a
// click selects the option in its window.
class WithDrawToggle : public UIItemBase {
public:
    engine::Button* Button = nullptr;      // selects the option
    engine::GameObject* Active = nullptr;  // the selection highlight
    engine::Text* Amount = nullptr;        // "money_rule" with the amount
    engine::Text* ActiveAmount = nullptr;  // the amount on the highlight (optional)
    engine::Text* LeftCount = nullptr;     // withdrawals left (optional)

    // Shows `option` with the player's withdrawals of it in `view`; selects itself when the
    // option can still be withdrawn and nothing is selected yet.
    void BindData(const WithDrawConfig& option, const WithDrawData& made, WithDrawView& view);
    // A click: selects this option in the window (ignored when it takes no clicks).
    void OnClick();
    // Shows or hides the selection highlight.
    void SetOn(bool on);
    // The option's id.
    int Id() const { return _id; }
    // True while selected.
    bool IsOn() const { return _isOn; }

protected:
    // Wires the button.
    void Awake() override;

private:
    bool _canClick = false;         // takes clicks
    int _id = 0;                    // the option's id
    WithDrawView* _view = nullptr;  // the window
    bool _isOn = false;             // selected
};

}  // namespace zeph
