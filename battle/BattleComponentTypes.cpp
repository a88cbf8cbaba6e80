#include "battle/BattleComponentTypes.h"

#include "battle/BattleManager.h"
#include "battle/FlyBigRed.h"
#include "battle/FlyRed.h"
#include "battle/Hero.h"
#include "battle/JumpMoney.h"
#include "battle/ScreenEffects.h"
#include "battle/flyReward.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"

namespace zeph {

void BattleComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<BattleManager>("BattleManager").Field("HeroList", &BattleManager::HeroList);
    registry.Register<Hero>("Hero")
        .Field("Animator", &Hero::Animator)
        .Field("Skeleton", &Hero::Skeleton)
        .Field("HeroImage", &Hero::HeroImage)
        .Field("CanAttack", &Hero::CanAttack);
    registry.Register<JumpMoney>("JumpMoney")
        .Field("JumpAnimator", &JumpMoney::JumpAnimator)
        .Field("AddValue", &JumpMoney::AddValue)
        .Field("Pic", &JumpMoney::Pic);
    registry.Register<FlyRed>("FlyRed");
    registry.Register<FlyBigRed>("FlyBigRed")
        .Field("Start", &FlyBigRed::Start)
        .Field("End", &FlyBigRed::End);
    registry.Register<flyReward>("flyReward")
        .Field("Points", &flyReward::Points)
        .Field("Speed", &flyReward::Speed);
    registry.Register<ScreenEffects>("ScreenEffects")
        .Field("FlyRedObj", &ScreenEffects::FlyRedObj)
        .Field("FlyRedContent", &ScreenEffects::FlyRedContent)
        .Field("FlyEndPoint", &ScreenEffects::FlyEndPoint)
        .Field("JumpMoney", &ScreenEffects::JumpMoney)
        .Field("flyBigRed", &ScreenEffects::flyBigRed)
        .Field("FlyReward", &ScreenEffects::FlyReward);
}

}  // namespace zeph
