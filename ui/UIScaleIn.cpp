/*
 * Resets and advances the elapsed time, leaving the scale itself to Apply.
 */
#include "ui/UIScaleIn.h"

#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph {

void UIScaleIn::OnEnable() {
    _elapsed = 0;
    Apply();
}

void UIScaleIn::Update(float /*deltaTime*/) {
    if (!Playing()) {
        return;
    }
    _elapsed += engine::Time::UnscaledDeltaTime();
    Apply();
}

void UIScaleIn::Apply() {
    // Zero or negative Seconds skips the division and gives full size at once.
    const float t = Seconds > 0 ? std::clamp(_elapsed / Seconds, 0.0f, 1.0f) : 1.0f;
    // Quadratic ease-out: t = 0.5 gives 0.75, so FromScale 0.8 yields 0.95.
    const float eased = 1 - (1 - t) * (1 - t);
    const float scale = FromScale + (1 - FromScale) * eased;
    Transform().localScale = {scale, scale};
}

}  // namespace zeph
