#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

// Implemented by a component that reacts when the pointer pressed over the object moves beyond the
// drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    // Called with the event.
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

}  // namespace engine
