#pragma once

namespace zeph {

// The motion of the prize wheel, driven by frame time: from the angle it rests at, the wheel
// speeds up (from the lowest speed, by the acceleration, up to the top speed) until it has passed
// the drawn slot plus three turns, then slows down (by the deceleration, down to the lowest speed)
// until it reaches the drawn slot plus five turns, where it stops exactly. Slot i rests under the
// pointer at i x 45 degrees, so a spin turns the wheel by 1800 + 45 x (new slot - previous slot)
// degrees. The speed carries over from one spin to the next.
class WheelSpin {
public:
    // Where the wheel is in a spin.
    enum class State {
        Stop = 0,   // at rest
        Start = 1,  // speeding up
        End = 2,    // slowing down
    };
    // How fast the wheel may change and turn.
    struct Tuning {
        float acceleration = 0;  // degrees per second squared while speeding up
        float deceleration = 0;  // degrees per second squared while slowing down
        float maxSpeed = 0;      // top speed, degrees per second
        float minSpeed = 0;      // lowest speed, degrees per second
    };

    // One turn in degrees.
    static constexpr float ROUND = 360;
    // Degrees between two slots.
    static constexpr float kSlotAngle = 45;
    // The lowest speed whatever the tuning says, so that every spin comes to an end.
    static constexpr float kFloorSpeed = 1;

    // A wheel at rest that cannot move until given a tuning.
    WheelSpin() = default;
    // A wheel at rest with this tuning.
    explicit WheelSpin(Tuning tuning) : _tuning(tuning) {}

    // Starts a spin onto `index` from the wheel's current angle (any number of degrees: only its
    // place within one turn counts).
    void Begin(float currentAngle, int index);
    // Ends a spin at once where the wheel is (the speed is kept for the next spin).
    void Halt() { _state = State::Stop; }
    // Moves the wheel on by `deltaTime` seconds; true on the step it comes to rest.
    bool Advance(float deltaTime);
    // The angle to show, degrees counter-clockwise.
    float Angle() const { return _angle; }
    // Where the wheel is in its spin.
    State CurrentState() const { return _state; }
    // The slot being drawn or last drawn.
    int Index() const { return _index; }
    // The present speed, degrees per second.
    float Speed() const { return _speed; }
    // The angle at which slot `index` rests after a spin (five turns past it).
    static float RestAngle(int index) { return static_cast<float>(index) * kSlotAngle + 5 * ROUND; }

private:
    // A speed kept within the lowest and the top speed (the lowest at least kFloorSpeed).
    float Clamped(float speed) const;

    Tuning _tuning;
    State _state = State::Stop;
    float _speed = 0;      // degrees per second
    float _rotationZ = 0;  // the angle reached in this spin
    float _angle = 0;      // the angle shown
    int _index = 0;        // the slot drawn
};

}  // namespace zeph
