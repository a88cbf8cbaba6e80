#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the host bridge's components with the layout registry under their type names:
// SDKManager and VideoDemoButton.
class HostComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
