#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

namespace zeph {

class IIdSubmitter;

// The real-name entry panel of the start scene: the player types a legal name and an ID-card
// number and presses OK; the user agreement opens and closes over it. A name or number that is
// empty or holds "&" or "=" (which would change the signed form) is not submitted.
class IdPage : public engine::Component {
public:
    engine::Button* btnSure = nullptr;      // OK: submits the inputs
    engine::Button* btnXieyi = nullptr;     // opens the user agreement
    engine::Button* btnClose = nullptr;     // closes the user agreement
    engine::InputField* txtName = nullptr;  // legal name
    engine::InputField* txtId = nullptr;    // ID-card number
    engine::GameObject* tipObj = nullptr;   // the user agreement panel

    // Shown by the start-up sequence: remembers it and clears both inputs.
    void onOpen(IIdSubmitter* page);
    // OK: hands the inputs to the start-up sequence when both are acceptable.
    void Submit();
    // True when a name or number may go into the signed form: not empty, no "&" or "=".
    static bool IsAcceptable(std::string_view text);

protected:
    // Binds the three buttons.
    void Awake() override;

private:
    IIdSubmitter* startPage = nullptr;  // the sequence that opened the panel
};

}  // namespace zeph
