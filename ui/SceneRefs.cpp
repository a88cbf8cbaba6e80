/*
 * Null-tolerant setters for scene references; the component overload switches the whole object, so
 * everything else on that object is shown or hidden with it.
 */
#include "ui/SceneRefs.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

namespace zeph {

void SceneRefs::SetShown(engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SceneRefs::SetShown(engine::Component* component, bool shown) {
    if (component) {
        component->Object().SetActive(shown);
    }
}

void SceneRefs::SetText(engine::Text* label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

}  // namespace zeph
