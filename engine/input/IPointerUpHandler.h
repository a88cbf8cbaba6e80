#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

// Implemented by a component that reacts when the pointer that went down over the object is
// released (wherever it is).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Called with the event.
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

}  // namespace engine
