#pragma once

#include "rewards/IRewardEffects.h"

namespace zeph {

// Where the reward pop-ups find the main screen's effects. Without an installed screen (tests of
// the windows alone, a scene without one) nothing is played.
class RewardEffects {
public:
    // Installs the effects (nullptr removes them); the installer removes itself before it dies.
    static void Set(IRewardEffects* effects) { Slot() = effects; }
    // The installed effects, or nullptr.
    static IRewardEffects* Get() { return Slot(); }

private:
    // The installed effects.
    static IRewardEffects*& Slot() {
        static IRewardEffects* effects = nullptr;
        return effects;
    }
};

}  // namespace zeph
