/*
 * Routes each effect to its scene object and tolerates objects that are not set. Small packets
 * come from a pool that grows only when every packet in it is busy, so its size follows the
 * largest number in use at once.
 */
#include "battle/ScreenEffects.h"

#include "battle/FlyBigRed.h"
#include "battle/FlyRed.h"
#include "battle/JumpMoney.h"
#include "battle/flyReward.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "host/SDKManager.h"

#include <utility>

namespace zeph {

namespace {

// True while the game runs in store-review mode.
bool InAudit() {
    // With no SDK manager the game counts as not in audit.
    const SDKManager* sdk = SDKManager::Instance();
    return sdk && sdk->InAudit();
}

}  // namespace

void ScreenEffects::Start() {
    if (FlyReward) {
        FlyReward->Hide();
    }
}

void ScreenEffects::GenerateFlyRed(engine::Vec2 start, std::function<void()> onFinished) {
    FlyRed* packet = InAudit() ? nullptr : FreeFlyRed();
    // With no packet or no end point the landing action still runs, now and within this call, so
    // whatever the caller hung on it is not lost.
    if (!packet || !FlyEndPoint) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    packet->Init(start, FlyEndPoint->Position(), std::move(onFinished));
}

void ScreenEffects::ShowJumpMoney(std::int64_t add, EGetMoneyType type, bool addMoney) {
    if (JumpMoney) {
        JumpMoney->Init(add, type, addMoney);
    }
}

void ScreenEffects::ShowFlyRed() {
    if (flyBigRed && !InAudit()) {
        flyBigRed->Init({});
    }
}

FlyRed* ScreenEffects::FreeFlyRed() {
    // The first idle packet in creation order is reused.
    for (FlyRed* packet : _flyReds) {
        if (!packet->Playing()) {
            return packet;
        }
    }
    if (!FlyRedObj || !FlyRedContent) {
        engine::Log::Error("ScreenEffects: no red packet template to fly");
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(*FlyRedObj, FlyRedContent);
    FlyRed* packet = copy->GetComponent<FlyRed>();
    if (!packet) {
        engine::Log::Error("ScreenEffects: the red packet template has no FlyRed");
        // The copy is already in the scene, so it is destroyed rather than left there outside the
        // pool.
        copy->Destroy();
        return nullptr;
    }
    _flyReds.push_back(packet);
    return packet;
}

}  // namespace zeph
