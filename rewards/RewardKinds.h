#pragma once

#include "player/ERewardType.h"

#include <optional>
#include <string_view>

namespace zeph {

// How a reward kind is shown: its description key and its icon sprite.
struct RewardLook {
    std::string_view descriptionKey;  // localisation key of the description
    std::string_view sprite;          // icon sprite
};

// The look of each ERewardType.
class RewardKinds {
public:
    // The look of a reward kind (the money icon is the flower in audit mode); nullopt for a
    // value outside the enumeration.
    static std::optional<RewardLook> Look(ERewardType type, bool inAudit);
};

}  // namespace zeph
