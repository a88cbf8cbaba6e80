/*
 * Ties the layout names to SDKManager and its BonusOpenTime member, which layout data can fill.
 */
#include "host/HostComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "host/SDKManager.h"

namespace zeph {

void HostComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<SDKManager>("SDKManager").Field("BonusOpenTime", &SDKManager::BonusOpenTime);
}

}  // namespace zeph
