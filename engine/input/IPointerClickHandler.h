#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

// Implemented by a component that reacts when the pointer goes down and up over the object without
// dragging.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Called with the event.
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

}  // namespace engine
