#pragma once

#include "engine/input/IPointerClickHandler.h"
#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

// An on/off switch: a click flips it; `graphic` (the check mark) is shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    GameObject* graphic = nullptr;  // shown while on, hidden while off (may be none)
    Event<bool> onValueChanged;     // run with the new state when it changes

    // The state.
    bool IsOn() const { return _isOn; }
    // Sets the state; listeners run when it changes and `notify` is true.
    void SetIsOn(bool on, bool notify = true);
    // Flips on a click (while interactable).
    void OnPointerClick(PointerEvent& event) override;

protected:
    void Awake() override;

private:
    // Shows the graphic while on.
    void ShowGraphic();
    bool _isOn = false;  // the state
};

}  // namespace engine
