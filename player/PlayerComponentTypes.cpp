/*
 * Puts DataManager in the layout registry under the name "DataManager".
 */
#include "player/PlayerComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "player/DataManager.h"

namespace zeph {

void PlayerComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<DataManager>("DataManager");
}

}  // namespace zeph
