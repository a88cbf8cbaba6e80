#pragma once

#include <string_view>

#include "player/IPlayerWindows.h"

namespace zeph {

// The player record's reward windows opened through the scene's window manager. The windows get
// their arguments in this order: "ui_getmoney" {std::int64_t coins, EGetMoneyType type};
// "ui_getAuditMoney" {std::int64_t coins, EGetMoneyType type, none, std::function<void()> done}
// (done is left out when there is none). Without a window manager nothing opens (logged).
class UIPlayerWindows : public IPlayerWindows {
public:
    // The names of the reward windows the player record opens (they live on a higher floor).
    static constexpr std::string_view kBossMoneyWindow = "ui_getbossmoney";
    static constexpr std::string_view kMoneyWindow = "ui_getmoney";
    static constexpr std::string_view kAuditMoneyWindow = "ui_getAuditMoney";
    bool ShowingUI() const override;
    void ShowBossMoney() override;
    void ShowGetMoney(std::int64_t coins, EGetMoneyType type) override;
    void ShowAuditMoney(std::int64_t coins, EGetMoneyType type,
                        std::function<void()> onDone) override;
    bool ShowTip(std::string_view key) override;
};

}  // namespace zeph
