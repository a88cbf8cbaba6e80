#pragma once

#include "engine/input/IBackHandler.h"
#include "engine/scene/Component.h"

namespace zeph {

// The last answer to the back action on the main scene: it asks whether to leave the game (the
// window "ui_quit"). It sits on the scene's lowest object, so every window and panel drawn above
// it takes the back action first and closes.
class QuitOnBack : public engine::Component, public engine::IBackHandler {
public:
    // Opens the quit question; false without a window manager.
    bool OnBack() override;
};

}  // namespace zeph
