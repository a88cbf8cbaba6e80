#include "ui/QuitOnBack.h"

#include "ui/QuitPage.h"
#include "ui/UIManager.h"

namespace zeph {

std::span<const ManagerNeed> QuitOnBack::NeededManagers() const {
    return SceneNeeds<UIManager>::kList;
}

bool QuitOnBack::OnBack() {
    Need<UIManager>().ShowUI(QuitPage::kName);
    return true;
}

}  // namespace zeph
