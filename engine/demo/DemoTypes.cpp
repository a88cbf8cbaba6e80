/*
 * Ties the names used in layouts to the demo component classes; ClickCounter exposes three fields
 * to layouts, while Draggable declares no public fields to expose.
 */
#include "engine/demo/DemoTypes.h"

#include "engine/demo/ClickCounter.h"
#include "engine/demo/Draggable.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

void DemoTypes::Register(ComponentRegistry& registry) {
    registry.Register<ClickCounter>("ClickCounter")
        .Field("button", &ClickCounter::button)
        .Field("label", &ClickCounter::label)
        .Field("prefix", &ClickCounter::prefix);
    registry.Register<Draggable>("Draggable");
}

}  // namespace engine
