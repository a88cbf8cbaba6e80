#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the battle field's components and the money effects with the layout registry.
class BattleComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
