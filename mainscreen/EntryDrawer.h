#pragma once

#include "core/ISceneUser.h"
#include "engine/input/IBackHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zeph {

// The drawer of activity entries on the main screen: its button opens the panel of entry
// buttons over a shade that takes every touch beside it, and carries a red dot while any entry
// inside shows one. The panel closes with its close button, a tap on the shade, the back action,
// and by itself when a window opens. The entries shown fill the panel's slots in their order, so
// a hidden entry leaves no gap.
class EntryDrawer : public engine::Component, public engine::IBackHandler, public ISceneUser {
public:
    // The managers it uses: the window manager.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Entries a row of the panel.
    static constexpr int kColumns = 4;
    // Centre of the first slot, from the panel's centre.
    static constexpr engine::Vec2 kFirstSlot{-210, 100};
    // From one slot to the next along a row, and from one row to the next.
    static constexpr engine::Vec2 kStep{140, -130};

    engine::Button* Toggle = nullptr;          // opens and closes the panel
    engine::Button* CloseBtn = nullptr;        // closes the panel
    engine::GameObject* Panel = nullptr;       // the entry buttons
    engine::GameObject* Shade = nullptr;       // covers the screen under the open panel
    engine::GameObject* Dot = nullptr;         // the button's red dot
    std::vector<engine::GameObject*> Dots;     // the red dots of the entries inside
    std::vector<engine::GameObject*> Entries;  // the entry buttons, in slot order

    // True while the panel is open.
    bool IsOpen() const;
    // Opens or closes the panel with its shade.
    void SetOpen(bool open);
    // Closes the open panel; false (passing the action on) when it is closed.
    bool OnBack() override;

protected:
    // Wires the buttons; the panel starts closed.
    void Awake() override;
    // Closes the panel under a window; places the entries shown; shows the dot.
    void Update(float deltaTime) override;

private:
    // Puts the active entries in the slots, in order.
    void PlaceEntries() const;
};

}  // namespace zeph
