#pragma once

#include "engine/input/IPointerClickHandler.h"
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A clickable control: runs its click listeners when pressed and released over it while
// interactable. Its object needs a raycast target (usually an Image) to be hit.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;  // run on each click, in the order added

    // Runs the click listeners as a click would (only while interactable).
    void Press();
    // Clicks from the pointer.
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
