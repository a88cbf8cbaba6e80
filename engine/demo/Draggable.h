#pragma once

#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace engine {

// Lets the pointer drag its object around the canvas; the object comes to the front of its
// siblings while dragged. Needs a raycast target (an Image) on the object.
class Draggable : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    // True while the pointer drags the object.
    bool Dragging() const { return _dragging; }

    // Grabs the object where the pointer holds it.
    void OnBeginDrag(PointerEvent& event) override;
    // Moves the object with the pointer.
    void OnDrag(PointerEvent& event) override;
    // Lets the object go.
    void OnEndDrag(PointerEvent& event) override;

private:
    Vec2 _grabOffset;        // object position minus the pointer's world position at the grab
    bool _dragging = false;  // between begin and end of a drag
};

}  // namespace engine
