#include "battle/FlyRed.h"

#include "battle/BattleMath.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace zeph {

void FlyRed::Init(engine::Vec2 start, engine::Vec2 target, std::function<void()> onFinished) {
    Transform().SetPosition(start);
    _target = target;
    _onFinished = std::move(onFinished);
    _speed = BattleMath::Distance(start, target) / kFlightSeconds;
    _playingTime = 0;
    Object().SetActive(false);
    Object().SetActive(true);
    _flying = true;
    _playing = true;
}

void FlyRed::Update(float deltaTime) {
    if (_flying) {
        const float step = _speed * deltaTime;
        const engine::Vec2 position = Transform().Position();
        if (BattleMath::Distance(position, _target) <= step) {
            Transform().SetPosition(_target);
            _flying = false;
            if (const std::function<void()> landed = std::exchange(_onFinished, {})) {
                landed();
            }
        } else {
            Transform().SetPosition(BattleMath::Towards(position, _target, step));
        }
    }
    if (_playing) {
        _playingTime += deltaTime;
        if (_playingTime >= kPlayingSeconds) {
            _playingTime = 0;
            _playing = false;
        }
    }
}

}  // namespace zeph
