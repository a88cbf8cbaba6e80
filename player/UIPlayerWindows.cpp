/*
 * Forwards the player record's window requests to two scene singletons: windows go by name and
 * packed arguments to UIManager, tips go by key to TipsView. Both instances are looked up again on
 * every call and may be null, so no pointer is kept from one call to the next.
 */
#include "player/UIPlayerWindows.h"

#include "engine/log/Log.h"
#include "player/MoneyWindow.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <string>
#include <utility>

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

// Opens a window of the contract `Window` (its name and Args) with typed arguments.
template <class Window>
void Open(const typename Window::Args& args) {
    // Name and arguments come from the same contract type, so a window cannot be opened with
    // another window's arguments.
    Open(Window::kName, args.Pack());
}

}  // namespace

bool UIPlayerWindows::ShowingUI() const {
    const UIManager* windows = UIManager::Instance();
    // Without a window manager this reads as no window showing.
    return windows && windows->ShowingUI();
}

void UIPlayerWindows::ShowBossMoney() {
    Open(kBossMoneyWindow, {});
}

void UIPlayerWindows::ShowGetMoney(std::int64_t coins, EGetMoneyType type) {
    Open<MoneyWindow>({.coins = coins, .type = type});
}

void UIPlayerWindows::ShowAuditMoney(std::int64_t coins, EGetMoneyType type,
                                     std::function<void()> onDone) {
    Open<AuditMoneyWindow>({.coins = coins, .type = type, .onGet = std::move(onDone)});
}

bool UIPlayerWindows::ShowTip(std::string_view key) {
    TipsView* tips = TipsView::Instance();
    // Unlike a window that cannot open, a missing tips view is not logged; false tells the caller.
    if (!tips) {
        return false;
    }
    tips->ShowByKey(key);
    return true;
}

}  // namespace zeph
