/*
 * Draws one wheel slot from a prize record, looking up the kind's picture and name in ChipKinds,
 * and switches the slot's glow separately.
 */
#include "activities/winphone/WinPhoneTurnTableItem.h"

#include "activities/winphone/ChipKinds.h"
#include "config/tables/WinPhoneTurntableRewardsTbl.h"
#include "core/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LocalizationManager.h"

#include <string>

namespace zeph {

void WinPhoneTurnTableItem::Show(const WinPhoneTurntableRewardsConfig* prize) {
    // Null both for an empty slot and for a kind outside 1 to 8; the lines below tell the two
    // apart by `prize`.
    const ChipKind* kind = prize ? ChipKinds::Find(prize->rewardType) : nullptr;
    if (Icon) {
        Icon->sprite = std::string(kind ? kind->sprite : ChipKinds::kUnknownSprite);
        // An empty slot is also given the fallback picture, so it is the disabled image that keeps
        // it blank.
        Icon->SetEnabled(prize != nullptr);
    }
    if (ReardName) {
        ReardName->text = kind ? SceneContext::Get<LocalizationManager>().GetString(kind->nameKey) +
                                     "×" + std::to_string(prize->count)
                               : std::string();
    }
}

void WinPhoneTurnTableItem::SetHighlight(bool shown) {
    if (Occlude) {
        Occlude->SetActive(shown);
    }
}

}  // namespace zeph
