#include "desktop/VideoDemoButton.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "host/SDKManager.h"
#include "ui/TipsView.h"

namespace zeph {

void VideoDemoButton::Awake() {
    if (!button) {
        engine::Log::Error("VideoDemoButton has no button");
        return;
    }
    button->onClick.AddListener(this, [this] { Play(); });
}

void VideoDemoButton::Play() {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) {
        engine::Log::Error("VideoDemoButton: the scene has no SDKManager");
        return;
    }
    sdk->PlayVideoAd(AdType::DoubleMoney, [tip = rewardTip] {
        if (TipsView* tips = TipsView::Instance()) {
            tips->Show(tip);
        }
    });
}

}  // namespace zeph
