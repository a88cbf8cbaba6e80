#include "ui/UIBase.h"

#include "engine/scene/GameObject.h"
#include "ui/UIManager.h"

namespace zeph {

std::span<const ManagerNeed> UIBase::NeededManagers() const {
    return SceneNeeds<UIManager>::kList;
}

void UIBase::OnBack() {
    if (UIManager& manager = Need<UIManager>(); manager.CurrentUI() == this) {
        manager.CloseUI();
    }
}

void UIBase::BeforeAwake() {
    UIManager::AddEventButton(Object(), Object().Name());
}

}  // namespace zeph
