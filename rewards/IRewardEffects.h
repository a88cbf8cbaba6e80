#pragma once

#include "player/EGetMoneyType.h"

#include <cstdint>

namespace zeph {

// The main screen's effects as the reward pop-ups use them after a cash reward: the big red
// packet flying to the money counter and the rising amount. The main screen implements it and
// installs itself with RewardEffects::Set.
class IRewardEffects {
public:
    virtual ~IRewardEffects() = default;
    // Plays the big red-packet flight (nothing in audit mode).
    virtual void ShowFlyRed() = 0;
    // Shows the rising amount; `addMoney` false shows it without paying it again.
    virtual void ShowJumpMoney(std::int64_t add, EGetMoneyType type, bool addMoney) = 0;
};

}  // namespace zeph
