/*
 * Collects a legal name and an ID-card number and passes them to the IIdSubmitter given to onOpen,
 * while two further buttons only switch the agreement panel on and off. Submit does nothing until
 * onOpen has stored a submitter, since that pointer starts out null.
 */
#include "realname/IdPage.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "realname/IIdSubmitter.h"

#include <string>

namespace zeph {

void IdPage::Awake() {
    if (btnSure) {
        btnSure->onClick.AddListener(this, [this] { Submit(); });
    }
    if (btnXieyi) {
        btnXieyi->onClick.AddListener(this, [this] {
            if (tipObj) {
                tipObj->SetActive(true);
            }
        });
    }
    if (btnClose) {
        btnClose->onClick.AddListener(this, [this] {
            if (tipObj) {
                tipObj->SetActive(false);
            }
        });
    }
}

void IdPage::onOpen(IIdSubmitter* page) {
    engine::Log::Info("IDPage show");
    startPage = page;
    for (engine::InputField* field : {txtId, txtName}) {
        if (field) {
            field->SetContent("", false);
        }
    }
}

// Either character is enough to refuse the text, so "a=1" and "a&b" both fail, wherever the
// character stands.
bool IdPage::IsAcceptable(std::string_view text) {
    return !text.empty() && text.find_first_of("&=") == std::string_view::npos;
}

void IdPage::Submit() {
    if (!txtName || !txtId || !startPage) {
        return;
    }
    const std::string name = txtName->Content();
    const std::string id = txtId->Content();
    // If either text is refused, nothing is sent and both inputs keep what was typed.
    if (IsAcceptable(name) && IsAcceptable(id)) {
        startPage->sendCheckID(name, id);
    }
}

}  // namespace zeph
