/*
 * Writes one milestone row into the item's widgets, skipping those that are not set.
 */
#include "activities/sign/OnlineRewardItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AtlasManager.h"

#include <string>

namespace zeph {

void OnlineRewardItem::Bind(const SignOnlineRewardConfig& row, bool taken) {
    if (Time) {
        Time->text = std::to_string(row.min) + "分钟";
    }
    if (Num) {
        Num->text = std::to_string(row.rewardCount);
    }
    if (Gou) {
        Gou->SetActive(taken);
    }
    if (Icon) {
        if (taken) {
            AtlasManager::SetImageGray(*Icon);
        } else {
            // An item can be bound again, so the untaken case has to undo an earlier grey.
            AtlasManager::SetImageNormal(*Icon);
        }
    }
}

}  // namespace zeph
