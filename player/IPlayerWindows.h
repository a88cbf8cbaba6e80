#pragma once

#include "player/EGetMoneyType.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zeph {

// The reward windows and tips the player record opens; the window manager implements it.
class IPlayerWindows {
public:
    virtual ~IPlayerWindows() = default;
    // True while some window is open.
    virtual bool ShowingUI() const = 0;
    // Opens "ui_getbossmoney", which pays the oldest pending boss red pocket.
    virtual void ShowBossMoney() = 0;
    // Opens "ui_getmoney" offering `coins` of the given source.
    virtual void ShowGetMoney(std::int64_t coins, EGetMoneyType type) = 0;
    // Opens "ui_getAuditMoney" offering `coins`; `onDone` (may be empty) runs when it closes.
    virtual void ShowAuditMoney(std::int64_t coins, EGetMoneyType type,
                                std::function<void()> onDone) = 0;
    // Shows the floating tip with the text of `key`; false when the scene has no tip to show.
    virtual bool ShowTip(std::string_view key) = 0;
};

}  // namespace zeph
