/*
 * Launches the small packet and leaves its movement, landing action and busy time to PacketFlight.
 */
#include "battle/FlyRed.h"

#include "battle/BattleMath.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace zeph {

void FlyRed::Init(engine::Vec2 start, engine::Vec2 target, std::function<void()> onFinished) {
    Transform().SetPosition(start);
    // Speed grows with distance: 300 units in 0.5 s means 600 per second.
    _flight.Launch(target, BattleMath::Distance(start, target) / kFlightSeconds, kPlayingSeconds,
                   std::move(onFinished));
    Object().SetActive(false);
    Object().SetActive(true);
}

void FlyRed::Update(float deltaTime) {
    _flight.Update(Transform(), deltaTime);
}

}  // namespace zeph
