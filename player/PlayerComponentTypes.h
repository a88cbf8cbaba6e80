#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the player components with the layout registry under their type names: DataManager.
class PlayerComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
