/*
 * Maps a health share linearly onto the bar's width.
 */
#include "battle/TopBar.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zeph {

void TopBar::SetLife(float life) {
    if (!LifeBar) {
        return;
    }
    // NaN would pass through clamp, so non-finite shares count as 0.
    const float share = std::isfinite(life) ? std::clamp(life, 0.0f, 1.0f) : 0.0f;
    LifeBar->sizeDelta.x = Min + (Max - Min) * share;
}

}  // namespace zeph
