#include "battle/FlyBigRed.h"

#include "battle/BattleMath.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace zeph {

void FlyBigRed::Init(std::function<void()> onFinished) {
    if (!Start || !End) {
        engine::Log::Error("FlyBigRed: no start or end point");
        return;
    }
    const engine::Vec2 start = Start->Position();
    Transform().SetPosition(start);
    _target = End->Position();
    _onFinished = std::move(onFinished);
    _waitTime = 0;
    _playingTime = 0;
    _speed = BattleMath::Distance(start, _target);
    Object().SetActive(false);
    Object().SetActive(true);
    _flying = true;
    _playing = true;
}

void FlyBigRed::Update(float deltaTime) {
    if (_flying) {
        _waitTime += deltaTime;
        const float step = _speed * deltaTime;
        const engine::Vec2 position = Transform().Position();
        if (_waitTime < kCreepSeconds) {
            Transform().SetPosition(BattleMath::Towards(position, _target, kCreepFactor * step));
        } else if (BattleMath::Distance(position, _target) <= step) {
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
