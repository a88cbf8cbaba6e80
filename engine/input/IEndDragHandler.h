#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

// Implemented by a component that reacts when the pointer is released after a drag that began on
// the object.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    // Called with the event.
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

}  // namespace engine
