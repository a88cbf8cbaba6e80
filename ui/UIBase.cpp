#include "ui/UIBase.h"

#include "engine/scene/GameObject.h"
#include "ui/UIManager.h"

namespace zeph {

void UIBase::BeforeAwake() {
    UIManager::AddEventButton(Object(), Object().Name());
}

}  // namespace zeph
