#include "ui/PanelBack.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace zeph {

bool PanelBack::OnBack() {
    if (CloseButton && CloseButton->Object().ActiveInHierarchy()) {
        CloseButton->Press();
    }
    return true;
}

}  // namespace zeph
