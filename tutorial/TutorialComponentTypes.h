#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the tutorial's component with the layout registry: GuideManager.
class TutorialComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
