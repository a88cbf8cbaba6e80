#pragma once

#include "player/ERewardType.h"
#include "ui/UIArgs.h"

#include <string_view>

namespace zeph {

// The window manager as the grid uses it: opening windows with typed arguments and asking whether
// one is shown. Its users name the window manager among their scene needs, so the scene start
// has checked it is there.
//
// The reward windows live on a higher floor, so the grid keeps a copy of the name and of the
// arguments of each window it opens (the money offer's is player/MoneyWindow.h): a test holds
// each copy to the window's own name and argument order.
class GridWindows {
public:
    // The energy offer: after a merge or a new top hero level.
    struct EnergyWindow {
        // Name of the window.
        static constexpr std::string_view kName = "ui_getEnergy";
        // The offer's arguments by name.
        struct Args {
            bool free = false;  // taken without a video
            int count = 0;      // the energy
            // The positional arguments {free, count}.
            UIArgs Pack() const { return {free, count}; }
        };
    };
    // The energy offer when a buy finds no energy left.
    struct OutOfEnergyWindow {
        // Name of the window.
        static constexpr std::string_view kName = "ui_getFreeEnergy";
        // The offer's arguments by name.
        using Args = EnergyWindow::Args;
    };
    // The ad-only reward of a merge of two top-level heroes.
    struct AdRewardWindow {
        // Name of the window.
        static constexpr std::string_view kName = "ui_adReward";
        // The offer's arguments by name.
        struct Args {
            ERewardType type = ERewardType::Energy;  // the reward
            int count = 0;                           // how many
            // The positional arguments {type, count}.
            UIArgs Pack() const { return {type, count}; }
        };
    };

    // Opens the window of `Window` (a window's class or a copy above: its kName and Args) with
    // its typed arguments.
    template <class Window>
    static void Show(const typename Window::Args& args) {
        Show(Window::kName, args.Pack());
    }
    // True while a window is shown: the grid then takes no drag or tap.
    static bool Showing();

private:
    // Opens a window by name with its positional arguments.
    static void Show(std::string_view name, UIArgs args);
};

}  // namespace zeph
