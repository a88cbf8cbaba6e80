/*
 * Runs one hero from its table row: Init and LevelUp both go through SetUpLevel, which sets the
 * shot interval, the look and the Combat figures. Update picks the target afresh each frame,
 * counts time only while there is one, and calls Attack once the interval is reached. Attack takes
 * a Bullet from the pool, turns the hero and launches the bullet with the row's figures. Until
 * Init leaves state Hide, Update does nothing.
 */
#include "battle/Hero.h"

#include "battle/BattleManager.h"
#include "battle/Bullet.h"
#include "battle/BulletPool.h"
#include "battle/Combat.h"
#include "battle/Enemy.h"
#include "config/TableManager.h"
#include "config/tables/HeroTbl.h"
#include "core/MyMath.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/AtlasManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeph {

void Hero::Start() {
    if (CanAttack && Animator) {
        Animator->Play(kStandState);
    }
}

void Hero::Init(std::int32_t level, bool big) {
    _big = big;
    // Combat is looked up before SetUpLevel, which passes on the attack figures only when it is
    // set.
    _combat = GetComponent<Combat>();
    SetUpLevel(level);
    // Only a hero coming out of Hide gets the head start, and after SetUpLevel because it needs
    // the new interval; one already shown keeps its count.
    if (_state == HeroState::Hide) {
        _time = FirstShotHeadStart();
    }
    _state = HeroState::Idle;
    Object().SetActive(true);
}

void Hero::Hide() {
    _time = 0;
    _target = nullptr;
    _state = HeroState::Hide;
    Object().SetActive(false);
}

void Hero::LevelUp() {
    SetUpLevel(_level + 1);
}

float Hero::FirstShotHeadStart() const {
    // Heroes shown on the same frame (a grid restored at launch) would otherwise all fire on the
    // same frames, and their shot sounds would add up in phase. Slot i of n starts i/n of a
    // shot interval ahead, so equal heroes stay evenly spread over their interval.
    const engine::GameObject* parent = Object().Parent();
    const int slots = parent ? parent->ChildCount() : 1;
    // The fourth of 12 slots (index 3) with a 1.2 s interval starts at 0.3 s.
    return _attackTime * static_cast<float>(Object().SiblingIndex()) /
           static_cast<float>(std::max(slots, 1));
}

bool Hero::ShowsSkeleton() const {
    return Skeleton && Skeleton->Object().ActiveSelf();
}

void Hero::SetUpLevel(std::int32_t level) {
    _level = level;
    // A missing row leaves the pointer null while the level still changes, so Update finds no
    // target and the hero holds fire.
    _heroConfig = TableManager::GetConfig<HeroTbl>(level);
    if (!_heroConfig) {
        engine::Log::Error("Hero: no hero row for level " + std::to_string(level) +
                           "; the look stays as it was");
        return;
    }
    _attackTime = _heroConfig->AttackSpeed;
    ShowLook(*_heroConfig);
    if (_combat) {
        // The row's Attack acts as damage per second: 0.5 s between shots times 25 gives 12.5,
        // truncated to 12 a hit.
        const float attack = _heroConfig->AttackSpeed * static_cast<float>(_heroConfig->Attack);
        _combat->Init({.Attack = MyMath::TruncToLong(attack),
                       .Health = 0,
                       .Critical = _heroConfig->Critical});
    }
}

std::span<const ManagerNeed> Hero::NeededManagers() const {
    return SceneNeeds<BattleManager, BulletPool, AtlasManager>::kList;
}

void Hero::Update(float deltaTime) {
    if (_state == HeroState::Hide) {
        return;
    }
    _target = _heroConfig ? Need<BattleManager>().GetTargetEnemy(Transform().Position(),
                                                                 _heroConfig->AttackRange)
                          : nullptr;
    _state = _target ? HeroState::Attack : HeroState::Idle;
    if (!_target) {
        return;
    }
    _time += deltaTime;
    if (_attackTime <= _time) {
        Attack();
        // The count restarts even when Attack fired nothing, and time beyond the interval is
        // dropped, so a long frame never causes two shots.
        _time = 0;
    }
}

void Hero::Attack() {
    if (!_target || _target->State() != EnemyState::Move || !CanAttack || !_heroConfig ||
        !_combat) {
        _state = HeroState::Idle;
        _target = nullptr;
        return;
    }
    // The bullet comes first, so that without one there is no sound, turn or firing animation.
    Bullet* bullet = Need<BulletPool>().GenerateBullet();
    if (!bullet) {
        return;
    }
    Need<BattleManager>().PlayAttackAudio();
    Face(*_target);
    if (Animator) {
        Animator->Play(kFireState);
    }
    bullet->Init(*this, *_target, _heroConfig->BulletType, _heroConfig->BulletSpeed, _big);
}

void Hero::Face(const Enemy& target) {
    const BattleManager& battle = Need<BattleManager>();
    const engine::Vec2 centre =
        battle.EnemyContent ? battle.EnemyContent->Transform().Position() : engine::Vec2{};
    // A target exactly level with the centre counts as left.
    const bool left = target.Position().x - centre.x <= 0;
    engine::Vec2& scale = Transform().localScale;
    // The pictures face left: facing a target on the right mirrors the hero.
    scale.x = left ? std::fabs(scale.x) : -std::fabs(scale.x);
}

void Hero::ShowLook(const HeroConfig& config) {
    const std::string dataName = config.ImageName + std::string(skeleName);
    const std::string path = std::string(kSkeletonFolder) + config.ImageName + "/" + dataName;
    // A skeleton already loaded under this name is kept instead of being loaded again.
    bool skeleton = Skeleton && Skeleton->DataName() == dataName;
    if (!skeleton && Skeleton && engine::SkeletonData::Exists(path)) {
        skeleton = Skeleton->Load(path);
    }
    if (Skeleton) {
        Skeleton->Object().SetActive(skeleton);
    }
    if (!HeroImage) {
        return;
    }
    HeroImage->Object().SetActive(!skeleton);
    if (!skeleton) {
        const engine::Sprite* sprite = Need<AtlasManager>().GetRoleSprite(config.ImageName);
        // A picture the atlas lacks clears the name, so the previous level's sprite is not kept.
        HeroImage->sprite = sprite ? config.ImageName : std::string();
    }
}

}  // namespace zeph
