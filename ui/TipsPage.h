#pragma once

#include "ui/UIBase.h"

#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zeph {

// The tips window "ui_tipsView": a message (the first argument) with a confirm button. While the
// feed ad shows (or, in audit mode, for the same delay) the confirm button is disabled and grey
// and the close button hidden, so the player sees the message before leaving it.
class TipsPage : public UIBase {
public:
    // Name of the window.
    static constexpr std::string_view kName = "ui_tipsView";
    // Tuning key of the seconds the buttons stay locked.
    static constexpr std::string_view kDelayKey = "FeedAdDelaySeconds";
    // Seconds the buttons stay locked when the key is not set.
    static constexpr float kDefaultDelay = 2.5f;

    // The window's arguments by name.
    struct Args {
        std::string message;  // the text shown
        // The positional arguments {message}.
        UIArgs Pack() const { return {message}; }
        // The message read from its positional arguments (empty and logged when missing).
        static Args Unpack(const UIArgs& args) { return {args.Get<std::string>(0)}; }
    };

    engine::Button* SureBtn = nullptr;   // confirm: closes the window
    engine::Button* CloseBtn = nullptr;  // close: closes the window
    engine::Text* DesLabel = nullptr;    // the message

    // Wires both buttons to close the window.
    void Init() override;
    // Shows the message and locks the buttons for the feed ad's delay.
    void OnEnter(const UIArgs& args) override;
    // The back action closes the window once its close button shows.
    void OnBack() override;

private:
    // Disables and greys the confirm button and hides the close button, or undoes it.
    void SetButtonsLocked(bool locked);
};

}  // namespace zeph
