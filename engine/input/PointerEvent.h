#pragma once

#include "engine/scene/Vec2.h"

namespace engine {

class EventSystem;
class GameObject;

// One pointer event as handlers receive it. Positions are window pixels (origin top-left, y down);
// convert them with EventSystem::ScreenToWorld.
struct PointerEvent {
    Vec2 position;                  // where the pointer is now
    Vec2 pressPosition;             // where it went down
    Vec2 delta;                     // movement since the previous pointer event
    GameObject* current = nullptr;  // topmost raycast target under the pointer now, or nullptr
    GameObject* pressed = nullptr;  // topmost raycast target under the pointer when it went down
    bool dragging = false;          // a drag has begun since the pointer went down
    EventSystem* system = nullptr;  // the event system delivering the event
};

}  // namespace engine
