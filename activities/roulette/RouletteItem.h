#pragma once

#include "config/tables/RouletteConfig.h"
#include "ui/UIItemBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zeph {

// One slot of the roulette's wheel: the prize's icon and name.
class RouletteItem : public UIItemBase {
public:
    // Side of a box or audit-money icon, which are drawn larger than their sprite.
    static constexpr float kLargeIconSide = 126;

    engine::Image* Icon = nullptr;       // the prize's icon
    engine::Text* RewardName = nullptr;  // the prize's name

    // Shows a prize: its icon at the sprite's own size (boxes and audit money at
    // kLargeIconSide), and its name.
    void Init(const RouletteConfig& config);
};

}  // namespace zeph
