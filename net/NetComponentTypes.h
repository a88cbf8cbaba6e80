#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the game-server client's component with the layout registry: NetWork (fields Url
// and Timeout).
class NetComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
