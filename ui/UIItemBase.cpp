/*
 * Reports button clicks under the name the item's object has on creation.
 */
#include "ui/UIItemBase.h"

#include "engine/scene/GameObject.h"
#include "ui/UIManager.h"

namespace zeph {

void UIItemBase::BeforeAwake() {
    UIManager::AddEventButton(Object(), Object().Name());
}

}  // namespace zeph
