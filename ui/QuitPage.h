#pragma once

#include "ui/UIBase.h"

#include <string_view>

namespace engine {
class Button;
}

namespace zeph {

// The window "ui_quit", opened by the back action on the main screen: asks whether to leave the
// game. The confirm button quits; the cancel and close buttons (and the back action again)
// return to the game.
class QuitPage : public UIBase {
public:
    // Name of the window.
    static constexpr std::string_view kName = "ui_quit";

    engine::Button* SureBtn = nullptr;    // quits the game
    engine::Button* CancelBtn = nullptr;  // closes the window
    engine::Button* CloseBtn = nullptr;   // closes the window

    // Wires the buttons.
    void Init() override;
};

}  // namespace zeph
