/*
 * Fills one progress item from a prize kind and a chip count, skipping widgets the layout lacks.
 */
#include "activities/winphone/DHRedItem.h"

#include "activities/winphone/ChipKinds.h"
#include "core/SceneContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/LocalizationManager.h"

#include <algorithm>
#include <string>

namespace zeph {

void DHRedItem::Show(const ChipKind& kind, int chips) {
    if (Icon) {
        Icon->sprite = std::string(kind.sprite);
    }
    if (Name) {
        Name->text = SceneContext::Get<LocalizationManager>().GetString(kind.nameKey);
    }
    if (ClipCount) {
        // The text shows the true count even past the goal: 120 chips read "120/100" while the bar
        // below stays full.
        ClipCount->text = std::to_string(chips) + "/" + std::to_string(ChipKinds::kBarChips);
    }
    if (ClipSlider) {
        // The cast makes this a float division, so 35 chips give 0.35 and not 0.
        ClipSlider->SetValue(
            std::clamp(static_cast<float>(chips) / ChipKinds::kBarChips, 0.0f, 1.0f), false);
    }
}

}  // namespace zeph
