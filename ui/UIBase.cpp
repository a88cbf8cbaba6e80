/*
 * Closes through the manager only while this window is the current one, since CloseUI would
 * otherwise close a different window.
 */
#include "ui/UIBase.h"

#include "engine/scene/GameObject.h"
#include "ui/UIManager.h"

namespace zeph {

void UIBase::OnBack() {
    if (UIManager* manager = UIManager::Instance(); manager && manager->CurrentUI() == this) {
        manager->CloseUI();
    }
}

void UIBase::BeforeAwake() {
    UIManager::AddEventButton(Object(), Object().Name());
}

}  // namespace zeph
