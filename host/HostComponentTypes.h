#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the host bridge's component with the layout registry under its type name:
// SDKManager.
class HostComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
