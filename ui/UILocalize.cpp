/*
 * Fills the label once, in Start, so replacing the text table later does not change a label that
 * already has its text.
 */
#include "ui/UILocalize.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "ui/LocalizationManager.h"

namespace zeph {

void UILocalize::Start() {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) {
        return;
    }
    LocalizationManager* texts = LocalizationManager::Instance();
    if (!texts) {
        engine::Log::Error("UILocalize on '" + Object().Path() + "': no LocalizationManager");
        return;
    }
    label->text = texts->GetString(LanguageKey);
}

}  // namespace zeph
