/*
 * Ties the name "NetWork" and two settable fields to the component's class and members for the
 * layout registry.
 */
#include "net/NetComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "net/NetWork.h"

namespace zeph {

void NetComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<NetWork>("NetWork")
        .Field("Url", &NetWork::Url)
        .Field("Timeout", &NetWork::Timeout);
}

}  // namespace zeph
