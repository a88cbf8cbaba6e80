#pragma once

#include "engine/scene/Vec2.h"

#include <functional>

namespace engine {
class RectTransform;
}

namespace zeph {

// The flight shared by the flying red packets: a straight line to a target at a fixed speed, a
// landing action run once on arrival, and a busy time from launch during which the packet may
// not be launched again.
class PacketFlight {
public:
    // Starts a flight to `target` at `speed` canvas units per second, busy for `busySeconds`;
    // `onLanded` (may be empty) runs on arrival.
    void Launch(engine::Vec2 target, float speed, float busySeconds,
                std::function<void()> onLanded);
    // Moves `transform` one frame along the flight (at `speedFactor` of the speed; a slowed
    // frame never lands), lands it on arrival and counts the busy time.
    void Update(engine::RectTransform& transform, float deltaTime, float speedFactor = 1);
    // True while the packet is busy and may not be launched again.
    bool Playing() const { return _playing; }

private:
    engine::Vec2 _target;             // where it lands
    float _speed = 0;                 // canvas units per second
    std::function<void()> _onLanded;  // runs on landing
    bool _flying = false;             // in the air
    bool _playing = false;            // busy, not reusable
    float _playingTime = 0;           // seconds since launch
    float _busySeconds = 0;           // busy time of this flight
};

}  // namespace zeph
