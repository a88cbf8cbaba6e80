#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the battle field's components with the layout registry: BattleManager and Hero.
class BattleComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
