/*
 * Moves a transform that the caller passes in each frame, so the flight holds only its own state.
 * Launch resets two independent timelines: the trip, which ends on arrival, and the busy time,
 * which ends by the clock.
 */
#include "battle/PacketFlight.h"

#include "battle/BattleMath.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace zeph {

void PacketFlight::Launch(engine::Vec2 target, float speed, float busySeconds,
                          std::function<void()> onLanded) {
    _target = target;
    _speed = speed;
    _busySeconds = busySeconds;
    _onLanded = std::move(onLanded);
    _playingTime = 0;
    _flying = true;
    _playing = true;
}

void PacketFlight::Update(engine::RectTransform& transform, float deltaTime, float speedFactor) {
    if (_flying) {
        const float step = _speed * deltaTime;
        const engine::Vec2 position = transform.Position();
        if (speedFactor < 1) {
            // At speed 600, a 0.02 s frame and factor 0.5, this moves 6 units instead of 12.
            transform.SetPosition(BattleMath::Towards(position, _target, speedFactor * step));
        } else if (BattleMath::Distance(position, _target) <= step) {
            transform.SetPosition(_target);
            _flying = false;
            // The action is taken out of the member before it runs, so a Launch made inside it
            // keeps its own new action.
            if (const std::function<void()> landed = std::exchange(_onLanded, {})) {
                landed();
            }
        } else {
            transform.SetPosition(BattleMath::Towards(position, _target, step));
        }
    }
    if (_playing) {
        _playingTime += deltaTime;
        if (_playingTime >= _busySeconds) {
            _playingTime = 0;
            _playing = false;
        }
    }
}

}  // namespace zeph
