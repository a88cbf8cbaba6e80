#pragma once

#include "engine/scene/Vec2.h"
#include "player/EGetMoneyType.h"

#include <cstdint>
#include <functional>

namespace zeph {

// The main screen's money effects as the battle, the grid and the reward pop-ups start them.
// The main screen implements it and installs itself in ServiceSlot<IScreenEffects>.
class IScreenEffects {
public:
    virtual ~IScreenEffects() = default;
    // Flies a small red packet from a canvas position to the money counter; `onFinished` runs
    // when it lands (at once in audit mode).
    virtual void GenerateFlyRed(engine::Vec2 start, std::function<void()> onFinished) = 0;
    // Shows `add` rising by the money counter; `addMoney` pays it when the rise ends.
    virtual void ShowJumpMoney(std::int64_t add, EGetMoneyType type, bool addMoney) = 0;
    // Launches the big red packet (nothing in audit mode).
    virtual void ShowFlyRed() = 0;

    // The installed effects, or nullptr when the scene has no main screen.
    static IScreenEffects* Current();
};

}  // namespace zeph
