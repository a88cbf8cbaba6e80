#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the roulette's and the lucky draw's windows with the layout registry: RouletteView,
// RouletteItem and LuckDrawView.
class RouletteComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
