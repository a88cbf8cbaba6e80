#include "activities/winphone/WheelSpin.h"

#include <algorithm>
#include <cmath>

namespace zeph {

namespace {

// The slot index taken into 0 to 7.
int Wrap(int slot) {
    return ((slot % WheelSpin::kSlots) + WheelSpin::kSlots) % WheelSpin::kSlots;
}

}  // namespace

float WheelSpin::RestAngle(int slot) {
    return static_cast<float>(Wrap(kSlots - Wrap(slot))) * kSlotDegrees;
}

int WheelSpin::SlotAt(float angle) {
    const auto steps = static_cast<int>(std::lround(angle / kSlotDegrees));
    return Wrap(-steps);
}

float WheelSpin::TurnDegrees(int fromSlot, int toSlot) {
    return static_cast<float>(kLaps) * 360.0f +
           static_cast<float>(Wrap(Wrap(fromSlot) - Wrap(toSlot))) * kSlotDegrees;
}

void WheelSpin::Start(int fromSlot, int toSlot) {
    _start = RestAngle(fromSlot);
    _turn = TurnDegrees(fromSlot, toSlot);
    _target = Wrap(toSlot);
}

float WheelSpin::AngleAt(float seconds) const {
    return _start + _turn * Progress(std::clamp(seconds / kSeconds, 0.0f, 1.0f));
}

float WheelSpin::Progress(float u) {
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
