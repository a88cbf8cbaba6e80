#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zeph {

// The drawer of activity entries on the main screen: its button opens and closes the panel of
// entry buttons, and carries a red dot while any entry inside shows one. The panel closes by
// itself when a window opens.
class EntryDrawer : public engine::Component {
public:
    engine::Button* Toggle = nullptr;       // opens and closes the panel
    engine::GameObject* Panel = nullptr;    // the entry buttons
    engine::GameObject* Dot = nullptr;      // the button's red dot
    std::vector<engine::GameObject*> Dots;  // the red dots of the entries inside

protected:
    // Wires the button; the panel starts closed.
    void Awake() override;
    // Closes the panel under a window; shows the dot.
    void Update(float deltaTime) override;
};

}  // namespace zeph
