#include "player/UIPlayerWindows.h"

#include "engine/log/Log.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <any>
#include <string>

namespace zeph {

namespace {

// Opens a window through the scene's window manager.
void Open(std::string_view name, UIArgs args) {
    UIManager* windows = UIManager::Instance();
    if (!windows) {
        engine::Log::Error("no window manager to open " + std::string(name));
        return;
    }
    windows->ShowUI(name, std::move(args));
}

}  // namespace

bool UIPlayerWindows::ShowingUI() const {
    const UIManager* windows = UIManager::Instance();
    return windows && windows->ShowingUI();
}

void UIPlayerWindows::ShowBossMoney() {
    Open(kBossMoneyWindow, {});
}

void UIPlayerWindows::ShowGetMoney(std::int64_t coins, EGetMoneyType type) {
    Open(kMoneyWindow, {coins, type});
}

void UIPlayerWindows::ShowAuditMoney(std::int64_t coins, EGetMoneyType type,
                                     std::function<void()> onDone) {
    UIArgs args{coins, type};
    if (onDone) {
        args.Add(std::any{});
        args.Add(std::move(onDone));
    }
    Open(kAuditMoneyWindow, std::move(args));
}

bool UIPlayerWindows::ShowTip(std::string_view key) {
    TipsView* tips = TipsView::Instance();
    if (!tips) {
        return false;
    }
    tips->ShowByKey(key);
    return true;
}

}  // namespace zeph
