/*
 * Draws one day cell from values the caller has already worked out; it looks up neither the record
 * nor the date itself.
 */
#include "activities/sign/SignDayItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/AtlasManager.h"

#include <string>

namespace zeph {

namespace {

// Draws an image grey or normally (nothing for nullptr).
void SetGrey(engine::Image* image, bool grey) {
    if (!image) {
        return;
    }
    if (grey) {
        AtlasManager::SetImageGray(*image);
    } else {
        AtlasManager::SetImageNormal(*image);
    }
}

}  // namespace

void SignDayItem::Bind(int day, const SignConfig& row, bool signedDay, bool currentDay,
                       bool audit) {
    if (DayNum) {
        DayNum->text = "第" + std::to_string(day) + "天";
    }
    if (DayReward) {
        DayReward->text = std::to_string(row.rewardCount);
    }
    // Outside audit mode the icon's picture and size are left as they are.
    if (audit && Icon) {
        Icon->sprite = row.rewardIcon;
        Icon->Transform().SetSize({kAuditIconSize, kAuditIconSize});
    }
    // Both images are set on each bind, so a cell reused for an unsigned day loses its grey.
    SetGrey(Bg, signedDay);
    SetGrey(Icon, signedDay);
    if (Gou) {
        Gou->SetActive(signedDay);
    }
    if (SelectBg) {
        // Once the current day is signed, the check mark replaces its highlight.
        SelectBg->SetActive(!signedDay && currentDay);
    }
}

}  // namespace zeph
