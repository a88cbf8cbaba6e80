#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the level-up reward window and its rows with the layout registry:
// LevelUpRewardView and LevelUpRewardItem.
class LevelUpComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
