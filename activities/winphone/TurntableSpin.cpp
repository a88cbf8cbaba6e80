#include "activities/winphone/TurntableSpin.h"

#include <algorithm>
#include <cmath>

namespace zeph {

namespace {

// The slot index taken into 0 to 7.
int Wrap(int slot) {
    return ((slot % TurntableSpin::kSlots) + TurntableSpin::kSlots) % TurntableSpin::kSlots;
}

}  // namespace

float TurntableSpin::RestAngle(int slot) {
    return static_cast<float>(Wrap(kSlots - Wrap(slot))) * kSlotDegrees;
}

int TurntableSpin::SlotAt(float angle) {
    const auto steps = static_cast<int>(std::lround(angle / kSlotDegrees));
    return Wrap(-steps);
}

float TurntableSpin::TurnDegrees(int fromSlot, int toSlot) {
    return static_cast<float>(kLaps) * 360.0f +
           static_cast<float>(Wrap(Wrap(fromSlot) - Wrap(toSlot))) * kSlotDegrees;
}

void TurntableSpin::Start(int fromSlot, int toSlot) {
    _start = RestAngle(fromSlot);
    _turn = TurnDegrees(fromSlot, toSlot);
    _target = Wrap(toSlot);
}

float TurntableSpin::AngleAt(float seconds) const {
    return _start + _turn * Progress(std::clamp(seconds / kSeconds, 0.0f, 1.0f));
}

float TurntableSpin::Progress(float u) {
    // Speed rises evenly over the first share a to its top v, then falls as (1 − u)² to rest:
    // the distance is v·a/2 + v·(1 − a)/3, which v makes 1.
    constexpr float a = kSpeedUpShare;
    constexpr float top = 1.0f / (a / 2 + (1 - a) / 3);
    if (u < a) {
        return top * u * u / (2 * a);
    }
    const float left = (1 - u) / (1 - a);
    return top * (a / 2 + (1 - a) / 3 * (1 - left * left * left));
}

}  // namespace zeph
