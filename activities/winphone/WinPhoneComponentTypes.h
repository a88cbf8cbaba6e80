#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the turntable's component types with the layout loader.
class WinPhoneComponentTypes {
public:
    // Adds the turntable window and its items.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
