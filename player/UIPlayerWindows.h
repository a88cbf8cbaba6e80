#pragma once

#include "player/IPlayerWindows.h"

#include <string_view>

namespace zeph {

// The player record's reward windows opened through the scene's window manager: the money offers
// with their typed arguments (MoneyWindow, AuditMoneyWindow; an audit offer's done action is its
// onGet), the boss red pocket without any. Without a window manager nothing opens (logged).
class UIPlayerWindows : public IPlayerWindows {
public:
    // The name of the boss red pocket window (it lives on a higher floor).
    static constexpr std::string_view kBossMoneyWindow = "ui_getbossmoney";
    bool ShowingUI() const override;
    void ShowBossMoney() override;
    void ShowGetMoney(std::int64_t coins, EGetMoneyType type) override;
    void ShowAuditMoney(std::int64_t coins, EGetMoneyType type,
                        std::function<void()> onDone) override;
    bool ShowTip(std::string_view key) override;
};

}  // namespace zeph
