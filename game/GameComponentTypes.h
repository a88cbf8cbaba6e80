#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// The catalogue of every component type the game's layouts may attach: the engine's animation
// and demo types and the types of each game folder. One place, so the app, the tests and the
// benchmarks build scenes with the same types.
class GameComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
