/*
 * Ties the type and field names used by layouts to the C++ components and their members; a string
 * changed here no longer matches layouts that use the old one.
 */
#include "host/HostComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "host/SDKManager.h"
#include "host/VideoDemoButton.h"

namespace zeph {

void HostComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<SDKManager>("SDKManager").Field("BonusOpenTime", &SDKManager::BonusOpenTime);
    registry.Register<VideoDemoButton>("VideoDemoButton")
        .Field("button", &VideoDemoButton::button)
        .Field("rewardTip", &VideoDemoButton::rewardTip);
}

}  // namespace zeph
