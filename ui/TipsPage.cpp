#include "ui/TipsPage.h"

#include "config/Config.h"
#include "core/ServiceSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/AtlasManager.h"
#include "ui/IUIHost.h"
#include "ui/UIGallery.h"
#include "ui/UIManager.h"

#include <string>

namespace zeph {

namespace {

// The notice of a lost level, which suits the gallery's main screen as it is (the grid-full
// notice would stand over its empty grid).
[[maybe_unused]] const bool kInGallery = UIGallery::Add(
    TipsPage::kName, TipsPage::Args{"敌人太多，防线失守了！合成更强的英雄再来挑战吧"}.Pack());

// Closes the shown window without an action.
void CloseWindow() {
    SceneContext::Get<UIManager>().CloseUI();
}

}  // namespace

void TipsPage::Init() {
    if (SureBtn) {
        SureBtn->onClick.AddListener(this, CloseWindow);
    }
    if (CloseBtn) {
        CloseBtn->onClick.AddListener(this, CloseWindow);
    }
}

void TipsPage::OnEnter(const UIArgs& args) {
    if (DesLabel) {
        DesLabel->text = Args::Unpack(args).message;
    }
    const engine::Handle<TipsPage> self(this);
    auto lock = [self] {
        if (TipsPage* page = self.Get()) {
            page->SetButtonsLocked(true);
        }
    };
    auto unlock = [self] {
        if (TipsPage* page = self.Get()) {
            page->SetButtonsLocked(false);
        }
    };
    IUIHost* host = ServiceSlot<IUIHost>::Get();
    if (host && !host->InAudit()) {
        host->PlayFeedAd(lock, unlock);
        return;
    }
    lock();
    Invoke(unlock, Config::Get<float>(kDelayKey, kDefaultDelay));
}

// The close button's visibility doubles as the lock state. A layout without that button has
// nothing to test, so back closes at once.
void TipsPage::OnBack() {
    if (!CloseBtn || CloseBtn->Object().ActiveSelf()) {
        UIBase::OnBack();
    }
}

void TipsPage::SetButtonsLocked(bool locked) {
    if (SureBtn) {
        AtlasManager::SetButtonEnable(*SureBtn, !locked);
    }
    if (CloseBtn) {
        CloseBtn->Object().SetActive(!locked);
    }
}

}  // namespace zeph
