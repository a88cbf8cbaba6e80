#pragma once

#include "engine/input/IBackHandler.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace zeph {

// Makes a panel shown over a window (a rules or records panel) close with the back action as
// its close button does. While the panel is shown it is drawn above the window manager, so it
// takes the back action before the window under it.
class PanelBack : public engine::Component, public engine::IBackHandler {
public:
    engine::Button* CloseButton = nullptr;  // the panel's close button

    // Presses the close button when it is shown; the action is taken either way, so the window
    // under the panel stays.
    bool OnBack() override;
};

}  // namespace zeph
