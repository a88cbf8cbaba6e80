#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the reward pop-ups with the layout registry under their type names: RewardView,
// GetMoneyView, GetBoxView, GetFreeEnergyView, AdRewardView and BossGetMoneyView.
class RewardComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
