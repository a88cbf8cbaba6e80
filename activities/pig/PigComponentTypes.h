#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the piggy bank's window with the layout registry: PigView.
class PigComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
