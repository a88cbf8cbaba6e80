#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the desktop stand-in's components with the layout registry under their type names:
// VideoDemoButton (the rewarded-video demo scene).
class DesktopComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
