#pragma once

#include "ui/UIArgs.h"

#include <string_view>

namespace zeph {

// The window manager as the grid uses it: opening windows by name and asking whether one is
// shown. Its users name the window manager among their scene needs, so the scene start has
// checked it is there.
class GridWindows {
public:
    // The names of the reward windows the grid opens (the windows live on a higher floor).
    static constexpr std::string_view kMoneyWindow = "ui_getmoney";
    static constexpr std::string_view kEnergyWindow = "ui_getEnergy";
    static constexpr std::string_view kOutOfEnergyWindow = "ui_getFreeEnergy";
    static constexpr std::string_view kAdRewardWindow = "ui_adReward";
    // Opens a window by name with its arguments.
    static void Show(std::string_view name, UIArgs args = {});
    // True while a window is shown: the grid then takes no drag or tap.
    static bool Showing();
};

}  // namespace zeph
