#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the start scene's controller with the layout registry: StartPage (its bar, tip
// panel, ID panel and age notice).
class StartupComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
