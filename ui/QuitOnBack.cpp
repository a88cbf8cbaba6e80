#include "ui/QuitOnBack.h"

#include "ui/QuitPage.h"
#include "ui/UIManager.h"

namespace zeph {

bool QuitOnBack::OnBack() {
    UIManager* windows = UIManager::Instance();
    if (!windows) {
        return false;
    }
    windows->ShowUI(QuitPage::kName);
    return true;
}

}  // namespace zeph
