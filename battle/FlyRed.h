#pragma once

#include "battle/PacketFlight.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

#include <functional>

namespace zeph {

// The small red packet that flies from a killed enemy or a merged cell to the money counter in
// half a second, runs its landing action there and stays busy for 1.5 s before it may be reused.
class FlyRed : public engine::Component {
public:
    // Seconds of every flight, whatever its length.
    static constexpr float kFlightSeconds = 0.5f;
    // Seconds from launch until the packet may be reused.
    static constexpr float kPlayingSeconds = 1.5f;

    // Puts the packet on `start` and flies it to `target`; `onFinished` (may be empty) runs on
    // landing.
    void Init(engine::Vec2 start, engine::Vec2 target, std::function<void()> onFinished);
    // True while the packet is busy and may not be reused.
    bool Playing() const { return _flight.Playing(); }

protected:
    // Flies, lands and counts the busy time.
    void Update(float deltaTime) override;

private:
    PacketFlight _flight;  // the flight under way
};

}  // namespace zeph
