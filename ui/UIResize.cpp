/*
 * Reads the parent's height afresh on each update, so later changes are followed.
 */
#include "ui/UIResize.h"

#include "engine/ui/RectTransform.h"

namespace zeph {

void UIResize::Update(float /*deltaTime*/) {
    engine::RectTransform& rect = Transform();
    rect.SetSize({rect.Size().x, rect.ParentSize().y / 2 + ExtraHeight});
}

}  // namespace zeph
