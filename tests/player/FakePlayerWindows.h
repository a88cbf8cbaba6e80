#pragma once

#include "player/IPlayerWindows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

// A window manager that records which reward windows were opened and which tips shown.
class FakePlayerWindows : public IPlayerWindows {
public:
    // One opened window.
    struct Opened {
        std::string name;            // window name
        std::int64_t coins = 0;      // offered amount (0 for the boss window)
        int type = 0;                // EGetMoneyType number (0 for the boss window)
        std::function<void()> done;  // completion action of the audit window
    };

    bool showing = false;           // answer of ShowingUI
    bool tipsShown = true;          // answer of ShowTip: whether the scene has a tip view
    std::vector<Opened> opened;     // windows opened, oldest first
    std::vector<std::string> tips;  // keys of the tips shown, oldest first

    bool ShowingUI() const override { return showing; }
    void ShowBossMoney() override { opened.push_back({"ui_getbossmoney", 0, 0, {}}); }
    void ShowGetMoney(std::int64_t coins, EGetMoneyType type) override {
        opened.push_back({"ui_getmoney", coins, static_cast<int>(type), {}});
    }
    void ShowAuditMoney(std::int64_t coins, EGetMoneyType type,
                        std::function<void()> onDone) override {
        opened.push_back({"ui_getAuditMoney", coins, static_cast<int>(type), std::move(onDone)});
    }
    bool ShowTip(std::string_view key) override {
        if (tipsShown) {
            tips.emplace_back(key);
        }
        return tipsShown;
    }
};

}  // namespace zeph
