#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the user centre's window with the layout registry: UserCenterView.
class UserCenterComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
