#pragma once

#include "player/EGetMoneyType.h"
#include "ui/UIArgs.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zeph {

// The money offer window as the floors below it open it (the player record, the grid): its name
// and its arguments by name, packed into the positional array that the window itself
// (rewards/GetMoneyView) reads. A test holds this copy of the name and of the order to the
// window's own.
struct MoneyWindow {
    // Name of the window.
    static constexpr std::string_view kName = "ui_getmoney";
    // The offer's arguments by name.
    struct Args {
        std::int64_t coins = 0;                    // the amount
        EGetMoneyType type = EGetMoneyType::Sell;  // the source
        std::function<void()> onClose{};           // runs after closing without taking
        std::function<void()> onGet{};             // runs after a plain take
        std::function<void()> onAdGet{};           // runs after a video take
        // The positional arguments {coins, type, onClose, onGet, onAdGet}, none for no action.
        UIArgs Pack() const {
            return {coins, type, UIArgs::Action(onClose), UIArgs::Action(onGet),
                    UIArgs::Action(onAdGet)};
        }
    };
};

// The same offer in audit mode, a window of its own with the same arguments.
struct AuditMoneyWindow {
    // Name of the window.
    static constexpr std::string_view kName = "ui_getAuditMoney";
    // The offer's arguments by name.
    using Args = MoneyWindow::Args;
};

}  // namespace zeph
