#include "desktop/VideoDemoButton.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "host/SDKManager.h"
#include "ui/TipsView.h"

namespace zeph {

std::span<const ManagerNeed> VideoDemoButton::NeededManagers() const {
    return SceneNeeds<SDKManager>::kList;
}

void VideoDemoButton::Awake() {
    if (!button) {
        engine::Log::Error("VideoDemoButton has no button");
        return;
    }
    button->onClick.AddListener(this, [this] { Play(); });
}

void VideoDemoButton::Play() {
    Need<SDKManager>().PlayVideoAd(AdType::DoubleMoney, [tip = rewardTip] {
        if (TipsView* tips = TipsView::Instance()) {
            tips->Show(tip);
        }
    });
}

}  // namespace zeph
