#pragma once

#include "player/ERewardType.h"

#include <array>
#include <string_view>

namespace zeph {

// How a turntable prize kind is shown: its name, its picture and the confirmation it opens.
struct ChipKind {
    int kind = 0;              // prize kind 1 to 8
    std::string_view nameKey;  // localisation key of its name
    std::string_view sprite;   // wheel and progress picture
    ERewardType reward{};      // what the confirmation "ui_reward" shows
};

// The eight prize kinds of the turntable.
class ChipKinds {
public:
    // Picture of a kind outside 1 to 8.
    static constexpr std::string_view kUnknownSprite = "ui_icon_hb_3";
    // Chips that fill a progress bar.
    static constexpr int kBarChips = 100;

    // The kinds in the order of the progress items (kind 1 to 8).
    static const std::array<ChipKind, 8>& All();
    // The look of a kind; nullptr for a kind outside 1 to 8.
    static const ChipKind* Find(int kind);
};

}  // namespace zeph
