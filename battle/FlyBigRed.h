#pragma once

#include "battle/PacketFlight.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

#include <functional>

namespace engine {
class RectTransform;
}

namespace zeph {

// The big red packet that crosses the screen after a cash reward: it creeps for 0.4 s, then
// flies from `Start` to `End` in about 0.88 s more and runs its landing action there, then
// vanishes once its busy time is over.
class FlyBigRed : public engine::Component {
public:
    // Seconds of the slow start.
    static constexpr float kCreepSeconds = 0.4f;
    // Part of the full speed used while creeping.
    static constexpr float kCreepFactor = 0.3f;
    // Seconds from launch until the packet vanishes and may be launched again.
    static constexpr float kPlayingSeconds = 1.6f;

    engine::RectTransform* Start = nullptr;  // where the flight begins
    engine::RectTransform* End = nullptr;    // where it lands

    // Puts the packet at `Start` and flies it to `End`; `onFinished` (may be empty) runs on
    // landing. Nothing (logged) when either end is missing.
    void Init(std::function<void()> onFinished);
    // True while a flight is under way.
    bool Playing() const { return _flight.Playing(); }

protected:
    // Creeps, flies, lands and counts the busy time; hides when it is over.
    void Update(float deltaTime) override;

private:
    PacketFlight _flight;  // the flight under way
    float _waitTime = 0;   // seconds since launch, for the creep
};

}  // namespace zeph
