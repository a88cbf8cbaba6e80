#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

// Implemented by a component that reacts when the pointer goes down over the object (or a child
// without its own handler).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    // Called with the event.
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

}  // namespace engine
