#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

// Implemented by a component that reacts when the pointer moves during a drag that began on the
// object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Called with the event.
    virtual void OnDrag(PointerEvent& event) = 0;
};

}  // namespace engine
