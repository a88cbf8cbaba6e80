#include "ui/QuitPage.h"

#include "engine/scene/Game.h"
#include "engine/ui/Button.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

namespace zeph {

namespace {

// The sample has no arguments because this window does not override OnEnter and so reads none.
[[maybe_unused]] const bool kInGallery = UIGallery::Add(QuitPage::kName, {});

// Closes the shown window without an action.
void CloseWindow() {
    SceneContext::Get<UIManager>().CloseUI();
}

}  // namespace

void QuitPage::Init() {
    if (SureBtn) {
        SureBtn->onClick.AddListener(this, [this] { OwnerGame().Quit(); });
    }
    for (engine::Button* button : {CancelBtn, CloseBtn}) {
        if (button) {
            button->onClick.AddListener(this, CloseWindow);
        }
    }
}

}  // namespace zeph
