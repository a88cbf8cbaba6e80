#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/scene/Vec2.h"
#include "player/EGetMoneyType.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace zeph {

class FlyBigRed;
class FlyRed;
class JumpMoney;
class flyReward;

// The main screen's money effects as the battle and the grid start them: small red packets
// flying to the money counter (pooled), the rising amount, the big red packet and the floating
// reward icon. In audit mode no packet flies: the landing action runs at once.
class ScreenEffects : public SingletonBehaviour<ScreenEffects> {
public:
    engine::GameObject* FlyRedObj = nullptr;       // template of the small red packet
    engine::GameObject* FlyRedContent = nullptr;   // parent of the packets made from it
    engine::RectTransform* FlyEndPoint = nullptr;  // where small packets land
    zeph::JumpMoney* JumpMoney = nullptr;          // the rising amount
    FlyBigRed* flyBigRed = nullptr;                // the big red packet
    flyReward* FlyReward = nullptr;                // the floating reward icon

    // Flies a small red packet from a canvas position to the money counter; `onFinished` runs
    // when it lands (at once in audit mode, or when the scene lacks the packet).
    void GenerateFlyRed(engine::Vec2 start, std::function<void()> onFinished);
    // Shows `add` rising by the money counter; `addMoney` pays it when the rise ends.
    void ShowJumpMoney(std::int64_t add, EGetMoneyType type, bool addMoney);
    // Launches the big red packet (nothing in audit mode).
    void ShowFlyRed();
    // The small packets made so far (reused once they land).
    const std::vector<FlyRed*>& FlyReds() const { return _flyReds; }

protected:
    // The floating icon starts hidden.
    void Start() override;

private:
    // A packet that is not busy; a new one from the template when all are. nullptr (logged)
    // when the scene lacks the template or the parent.
    FlyRed* FreeFlyRed();

    std::vector<FlyRed*> _flyReds;  // every small packet made, reused
};

}  // namespace zeph
