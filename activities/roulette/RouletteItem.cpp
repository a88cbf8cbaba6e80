/*
 * Fills one wheel slot from a prize row, choosing the icon's size by the kind of prize.
 */
#include "activities/roulette/RouletteItem.h"

#include "activities/roulette/RouletteRewardType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zeph {

void RouletteItem::Init(const RouletteConfig& config) {
    if (Icon) {
        Icon->sprite = config.icon;
        const auto type = static_cast<RouletteRewardType>(config.rewardType);
        if (type == RouletteRewardType::Box || type == RouletteRewardType::AuditMoney) {
            Icon->Object().Transform().SetSize({kLargeIconSide, kLargeIconSide});
        } else {
            // The native size comes from the sprite, so the sprite has to be assigned before this
            // call.
            Icon->SetNativeSize();
        }
    }
    if (RewardName) {
        RewardName->text = config.rewardName;
    }
}

}  // namespace zeph
