#pragma once

namespace engine {

class ComponentRegistry;

// Makes the demo layout's components known to layouts: "ClickCounter" and "Draggable".
class DemoTypes {
public:
    // Registers the demo components in `registry`.
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
