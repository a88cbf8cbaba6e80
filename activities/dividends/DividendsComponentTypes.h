#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the dividend pool's components with the layout registry: RobotTask, BonusRobotTask,
// BonusView and BonusViewItem.
class DividendsComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
