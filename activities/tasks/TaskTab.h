#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zeph {

// One tab of the task window: its button, the mark shown while it is the current tab, and the
// dot shown while one of its tasks waits to be claimed.
class TaskTab : public engine::Component {
public:
    engine::Button* TabBtn = nullptr;        // selects the tab
    engine::GameObject* Selected = nullptr;  // shown while the tab is current
    engine::GameObject* RedPoint = nullptr;  // shown while a task of the tab can be claimed

    // Shows the tab's state.
    void Bind(bool selected, bool redPoint);
};

}  // namespace zeph
