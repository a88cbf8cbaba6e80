#include "engine/demo/Draggable.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Draggable::OnBeginDrag(PointerEvent& event) {
    // Grab where the pointer went down: the drag begins only after the pointer has moved a bit.
    auto world = event.system->ScreenToWorld(Transform(), event.pressPosition);
    if (!world) {
        return;
    }
    _grabOffset = Transform().Position() - *world;
    _dragging = true;
    Object().SetAsLastSibling();
}

void Draggable::OnDrag(PointerEvent& event) {
    if (!_dragging) {
        return;
    }
    if (auto world = event.system->ScreenToWorld(Transform(), event.position)) {
        Transform().SetPosition(*world + _grabOffset);
    }
}

void Draggable::OnEndDrag(PointerEvent& event) {
    OnDrag(event);
    _dragging = false;
}

}  // namespace engine
