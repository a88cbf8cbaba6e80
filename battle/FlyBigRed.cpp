/*
 * Init hands PacketFlight the path, and Update steps it at a creeping or full speed until its busy
 * time ends.
 */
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
    const engine::Vec2 target = End->Position();
    Transform().SetPosition(start);
    _waitTime = 0;
    // The distance doubles as the speed, so any path takes one second at full speed: 0.4 s at
    // factor 0.3 covers 0.12 of it, leaving 0.88 s.
    _flight.Launch(target, BattleMath::Distance(start, target), kPlayingSeconds,
                   std::move(onFinished));
    Object().SetActive(false);
    Object().SetActive(true);
}

void FlyBigRed::Update(float deltaTime) {
    _waitTime += deltaTime;
    _flight.Update(Transform(), deltaTime, _waitTime < kCreepSeconds ? kCreepFactor : 1);
    // Landed and done: the packet leaves the coin counter it flew to.
    if (!_flight.Playing()) {
        Object().SetActive(false);
    }
}

}  // namespace zeph
