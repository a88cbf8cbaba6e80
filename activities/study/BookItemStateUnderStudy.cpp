/*
 * Runs the countdown of one study from its stored start time, so the time left survives the object
 * being hidden and shown again. Enabling computes the seconds left, ticks once at once and then
 * every second; the tick that reaches zero stops the series and moves the item to its collect
 * state.
 */
#include "activities/study/BookItemStateUnderStudy.h"

#include "activities/study/BookItem.h"
#include "core/Utils.h"
#include "engine/math/SaturatingMath.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace zeph {

std::int32_t BookItemStateUnderStudy::Residue(std::int32_t seconds, double start, double now) {
    // The extra second offsets the tick that follows at once: 60 seconds started 25 seconds ago
    // give 61 - 25 = 36, and the first tick shows 35.
    const double full = static_cast<double>(std::max(seconds, 0)) + 1;
    const double left = full - (now - start);
    if (!std::isfinite(left)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::trunc(std::clamp(left, 0.0, full)));
}

void BookItemStateUnderStudy::OnEnable() {
    // A second series of ticks would count down twice as fast.
    if (!_bookItem || IsInvoking()) {
        return;
    }
    ResidueSeconds = Residue(_bookItem->Config.PerNeedTime, _bookItem->StartSeconds(),
                             Utils::GetNowGreenwichTotalSeconds());
    Tick();
    // The first tick may already end the study and hide this object through SetState; no series
    // may start then.
    if (IsActiveAndEnabled()) {
        InvokeRepeating([this] { Tick(); }, 1, 1);
    }
}

void BookItemStateUnderStudy::Tick() {
    ResidueSeconds = engine::SaturatingMath::Subtract(ResidueSeconds, 1);
    if (ResidueSeconds <= 0) {
        // The time is up: the item shows its collect button, never a time at or below zero.
        CancelInvoke();
        if (_bookItem) {
            _bookItem->SetState(BookItemState::CanReward);
        }
        return;
    }
    if (residueTime) {
        residueTime->text = Utils::GetShortTimeFormat(ResidueSeconds, "h\\:m\\:s", true);
    }
    if (progress && _bookItem) {
        // At least 1, so a row without a length cannot divide by zero. With 35 of 60 seconds left
        // the bar stands at about 0.42.
        const int seconds = std::max(_bookItem->Config.PerNeedTime, 1);
        progress->SetValue(1.0f - static_cast<float>(ResidueSeconds) / static_cast<float>(seconds),
                           false);
    }
}

}  // namespace zeph
