#pragma once

#include "core/ISceneUser.h"
#include "engine/scene/Component.h"
#include "ui/UIArgs.h"

namespace zeph {

// Base of every window. A window is a hidden object under the window manager, known by its
// object's name; the manager calls Init once, then OnEnter and OnAfterShow each time it shows
// the window. When the window is created, every button in its hierarchy reports its clicks to
// the host under the window's name (see UIManager::AddEventButton). A window needs the window
// manager; one that needs more managers names them all, the window manager included.
class UIBase : public engine::Component, public ISceneUser {
public:
    // The managers the window uses: the window manager.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Called once by the window manager when the manager is created.
    virtual void Init() {}
    // Called each time the window is shown, with the arguments it was opened with.
    virtual void OnEnter(const UIArgs& /*args*/) {}
    // Called right after OnEnter.
    virtual void OnAfterShow() {}
    // Not called by the manager; windows may call it when they close themselves.
    virtual void OnClose() {}
    // Not called by the manager; windows may call it to show their close button.
    virtual void OnShowCloseBtn() {}
    // The back action while this window is shown: closes it. A window whose closing has rules
    // of its own (a close button that stays hidden for a while, a close chance) overrides it.
    virtual void OnBack();

protected:
    // Registers the button reports before the window's own Awake.
    void BeforeAwake() final;
};

}  // namespace zeph
