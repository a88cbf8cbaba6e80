#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Base of the controls the player operates (button, slider, toggle, input field): they react to
// the pointer only while interactable.
class Selectable : public Component {
public:
    bool interactable = true;  // reacts to the pointer

    // True when interactable, active and enabled.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
};

}  // namespace engine
