#pragma once

#include "player/EGetMoneyType.h"
#include "ui/UIArgs.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zeph {

// A reward pop-up to open and its arguments, with the caller's grant action in the places the
// pop-up runs it when the player takes the reward (never when the pop-up is closed). The
// activities that offer table rewards (money, energy, gift boxes, audit-mode coins) build their
// offers here, so each kind is always offered the same way.
struct RewardOffer {
    std::string_view window;  // window name (a window's constant); empty for no pop-up
    UIArgs args;              // its arguments

    // "ui_getmoney" {coins, type, none, grant, grant}: taken plainly or after a video.
    static RewardOffer Money(std::int64_t coins, EGetMoneyType type, std::function<void()> grant);
    // "ui_getAuditMoney" {coins, Sell, none, grant}.
    static RewardOffer AuditMoney(std::int64_t coins, std::function<void()> grant);
    // "ui_getEnergy" {true, count, grant}.
    static RewardOffer Energy(std::int32_t count, std::function<void()> grant);
    // "ui_getBox" {true, count, grant}.
    static RewardOffer Box(std::int32_t count, std::function<void()> grant);
    // True when there is a pop-up to open.
    bool Opens() const { return !window.empty(); }
    // Opens the pop-up through the window manager; nothing without one.
    void Show() const;
};

}  // namespace zeph
