/*
 * Looks up the label's text once, in Start, so a later change of LanguageKey has no effect;
 * without a label nothing happens.
 */
#include "ui/UILocalize.h"

#include "engine/ui/Text.h"
#include "ui/LocalizationManager.h"

namespace zeph {

std::span<const ManagerNeed> UILocalize::NeededManagers() const {
    return SceneNeeds<LocalizationManager>::kList;
}

void UILocalize::Start() {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) {
        return;
    }
    label->text = Need<LocalizationManager>().GetString(LanguageKey);
}

}  // namespace zeph
