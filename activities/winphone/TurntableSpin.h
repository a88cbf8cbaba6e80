#pragma once

namespace zeph {

// The turntable's motion: the wheel turns clockwise under a fixed pointer at the top, speeding up
// briefly, then slowing smoothly to rest with the drawn slot under the pointer. Slot i of the
// eight is painted i × 45° clockwise from the top, so it rests under the pointer when the wheel
// has turned (360 − i × 45)° modulo 360. Angles are clockwise degrees.
class TurntableSpin {
public:
    // Slots on the wheel.
    static constexpr int kSlots = 8;
    // Degrees between two slots.
    static constexpr float kSlotDegrees = 360.0f / kSlots;
    // Whole laps of every spin before it settles.
    static constexpr int kLaps = 4;
    // Seconds a spin lasts.
    static constexpr float kSeconds = 4.5f;
    // Share of the spin spent speeding up.
    static constexpr float kSpeedUpShare = 0.12f;

    // The wheel's angle (0 to 360) with a slot under the pointer (slots taken modulo 8).
    static float RestAngle(int slot);
    // The slot nearest the pointer at an angle.
    static int SlotAt(float angle);
    // The degrees a spin turns from rest at one slot to rest at another: kLaps laps and the
    // clockwise way between them.
    static float TurnDegrees(int fromSlot, int toSlot);

    // Starts a spin from rest at a slot towards a slot.
    void Start(int fromSlot, int toSlot);
    // The wheel's angle `seconds` after the start (the final angle from kSeconds on).
    float AngleAt(float seconds) const;
    // The angle the spin ends at: the start's rest angle plus TurnDegrees.
    float FinalAngle() const { return _start + _turn; }
    // The drawn slot.
    int Target() const { return _target; }

private:
    // Share of the turn made after a share `u` (0 to 1) of the time.
    static float Progress(float u);

    float _start = 0;  // angle at the start
    float _turn = 0;   // degrees to turn
    int _target = 0;   // the slot it ends on
};

}  // namespace zeph
