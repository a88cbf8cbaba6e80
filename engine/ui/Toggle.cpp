/*
 * Keeps the graphic's active state equal to the on/off state: Awake applies the initial one, and
 * clicks go through SetIsOn, which ignores an unchanged state.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Toggle::Awake() {
    ShowGraphic();
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (_isOn == on) {
        return;
    }
    _isOn = on;
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
    if (IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::ShowGraphic() {
    if (graphic) {
        graphic->SetActive(_isOn);
    }
}

}  // namespace engine
