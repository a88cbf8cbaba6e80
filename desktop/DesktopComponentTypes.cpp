#include "desktop/DesktopComponentTypes.h"

#include "desktop/VideoDemoButton.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace zeph {

void DesktopComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<VideoDemoButton>("VideoDemoButton")
        .Field("button", &VideoDemoButton::button)
        .Field("rewardTip", &VideoDemoButton::rewardTip);
}

}  // namespace zeph
