/*
 * Moves the prize wheel frame by frame: Begin sets the starting angle and the slot, and each
 * Advance updates the speed first, then the angle, then checks whether the current phase is over.
 */
#include "activities/roulette/WheelSpin.h"

#include <algorithm>
#include <cmath>

namespace zeph {

void WheelSpin::Begin(float currentAngle, int index) {
    // fmod keeps the sign of its input, so -450 gives -90, which the next step lifts to 270.
    float within = std::fmod(currentAngle, ROUND);
    if (within < 0) {
        within += ROUND;
    }
    _rotationZ = within;
    _angle = within;
    _index = index;
    _state = State::Start;
}

bool WheelSpin::Advance(float deltaTime) {
    const float slot = static_cast<float>(_index) * kSlotAngle;
    switch (_state) {
        case State::Stop:
            return false;
        case State::Start:
            _speed = Clamped(_speed + _tuning.acceleration * deltaTime);
            _rotationZ += _speed * deltaTime;
            _angle = _rotationZ;
            // For slot 2 the wheel speeds up until 90 + 1080 = 1170 and rests at 1890.
            if (_rotationZ >= slot + 3 * ROUND) {
                _state = State::End;
            }
            return false;
        case State::End:
            _speed = Clamped(_speed - _tuning.deceleration * deltaTime);
            _rotationZ += _speed * deltaTime;
            _angle = _rotationZ;
            // A frame can overshoot the rest angle, so the shown angle is set to it exactly.
            if (_rotationZ < RestAngle(_index)) {
                return false;
            }
            _angle = RestAngle(_index);
            _rotationZ = 0;
            _state = State::Stop;
            return true;
    }
    return false;
}

float WheelSpin::Clamped(float speed) const {
    // std::clamp needs its lower bound not above its upper, so a top speed below the lowest is
    // raised to it.
    const float lowest = std::max(_tuning.minSpeed, kFloorSpeed);
    return std::clamp(speed, lowest, std::max(lowest, _tuning.maxSpeed));
}

}  // namespace zeph
