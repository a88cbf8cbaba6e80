/*
 * Tells the component registry which battle classes exist and which of their members can be
 * reached by name. Each entry pairs a class with a string, and each Field call pairs a string with
 * a member pointer. Nothing is created here; the function only fills the registry it is given.
 */
#include "battle/BattleComponentTypes.h"

#include "battle/BattleManager.h"
#include "battle/Bullet.h"
#include "battle/BulletPool.h"
#include "battle/Combat.h"
#include "battle/Enemy.h"
#include "battle/FlyBigRed.h"
#include "battle/FlyRed.h"
#include "battle/Hero.h"
#include "battle/JumpMoney.h"
#include "battle/TopBar.h"
#include "battle/flyReward.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zeph {

// The compiler checks the member pointers but not the strings. Renaming a member breaks the build
// here, while a mistyped string compiles, so the two must be kept in step by hand.
void BattleComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<BattleManager>("BattleManager")
        .Field("EnemyObj", &BattleManager::EnemyObj)
        .Field("BossObj", &BattleManager::BossObj)
        .Field("EnemyContent", &BattleManager::EnemyContent)
        .Field("HeroList", &BattleManager::HeroList)
        .Field("BossComingFx", &BattleManager::BossComingFx)
        .Field("GameFailFx", &BattleManager::GameFailFx)
        .Field("GameSuccessFx", &BattleManager::GameSuccessFx)
        .Field("StartPoint", &BattleManager::StartPoint)
        .Field("EndPoint", &BattleManager::EndPoint)
        .Field("AttackAudioClip", &BattleManager::AttackAudioClip)
        .Field("StartA", &BattleManager::StartA)
        .Field("StartB", &BattleManager::StartB)
        .Field("Roads", &BattleManager::Roads);
    // Only the listed members are bound by name; a new member that should be set that way needs
    // its own Field line.
    registry.Register<Hero>("Hero")
        .Field("Animator", &Hero::Animator)
        .Field("Skeleton", &Hero::Skeleton)
        .Field("HeroImage", &Hero::HeroImage)
        .Field("AttackStart", &Hero::AttackStart)
        .Field("CanAttack", &Hero::CanAttack);
    // Registered by name alone: no member of it is bound here, and the same goes for FlyRed below.
    registry.Register<Combat>("Combat");
    registry.Register<TopBar>("TopBar")
        .Field("LifeBar", &TopBar::LifeBar)
        .Field("Max", &TopBar::Max)
        .Field("Min", &TopBar::Min);
    registry.Register<Enemy>("Enemy")
        .Field("Skeleton", &Enemy::Skeleton)
        .Field("EnemyImage", &Enemy::EnemyImage)
        .Field("Live", &Enemy::Live);
    registry.Register<Bullet>("Bullet")
        .Field("Speed", &Bullet::Speed)
        .Field("Skeleton", &Bullet::Skeleton)
        .Field("BulletImage", &Bullet::BulletImage)
        .Field("BulletObj", &Bullet::BulletObj)
        .Field("FXObj", &Bullet::FXObj)
        .Field("Hit", &Bullet::Hit);
    registry.Register<BulletPool>("BulletPool").Field("BulletObj", &BulletPool::BulletObj);
    registry.Register<JumpMoney>("JumpMoney")
        .Field("JumpAnimator", &JumpMoney::JumpAnimator)
        .Field("AddValue", &JumpMoney::AddValue)
        .Field("Pic", &JumpMoney::Pic);
    registry.Register<FlyRed>("FlyRed");
    registry.Register<FlyBigRed>("FlyBigRed")
        .Field("Start", &FlyBigRed::Start)
        .Field("End", &FlyBigRed::End);
    // The lower-case first letter matches the class name exactly; the string is separate from the
    // C++ name, so changing one does not change the other.
    registry.Register<flyReward>("flyReward")
        .Field("Points", &flyReward::Points)
        .Field("Speed", &flyReward::Speed);
}

}  // namespace zeph
