/*
 * Sends pointer clicks through Press, so code and pointer share one interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnPointerClick(PointerEvent& /*event*/) {
    Press();
}

}  // namespace engine
