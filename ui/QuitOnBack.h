#pragma once

#include "core/ISceneUser.h"
#include "engine/input/IBackHandler.h"
#include "engine/scene/Component.h"

namespace zeph {

// The last answer to the back action on the main scene: it asks whether to leave the game (the
// window "ui_quit"). It sits on the scene's lowest object, so every window and panel drawn above
// it takes the back action first and closes.
class QuitOnBack : public engine::Component, public engine::IBackHandler, public ISceneUser {
public:
    // The managers it uses: the window manager.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Opens the quit question.
    bool OnBack() override;
};

}  // namespace zeph
