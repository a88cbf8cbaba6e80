/*
 * Runs a hero's shot as a state machine on a reusable object. Init aims and shows it; Update then
 * advances it by state: Fly chases the enemy, applies the hit on arrival and calls Explode, and
 * once the impact has played Over hides the object until it is fired again. Awake has to run
 * before Init, which multiplies the base speed worked out there. The target is a plain pointer to
 * an enemy that may be reused, so its spawn count is checked on each frame of flight.
 */
#include "battle/Bullet.h"

#include "battle/BattleMath.h"
#include "battle/Combat.h"
#include "battle/Enemy.h"
#include "battle/Hero.h"
#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

namespace zeph {

namespace {

// Folder of the projectile skeletons.
constexpr std::string_view kSkeletonFolder = "Spine/zidan/zidan";
// Sprite name prefix of a projectile kind.
constexpr std::string_view kSpritePrefix = "zidan_";

// True when the enemy is still the one aimed at and alive.
bool StillThere(const Enemy& target, std::uint32_t spawn) {
    // The pointer alone cannot tell the old target from a new enemy in the same object: a shot
    // fired at spawn count 4 loses its target once the count reads 5.
    return target.SpawnCount() == spawn && target.State() != EnemyState::Reset && target.IsAlive();
}

}  // namespace

void Bullet::Awake() {
    _baseSpeed = std::nearbyint(Speed * Utils::ScreenPro());
    _state = BulletState::Init;
    _explodeTime = 0;
    _overTime = engine::Time::RealTime();
    if (Hit) {
        _hitSkeleton = Hit->GetComponent<engine::SkeletonAnimation>();
        _hitAnimator = Hit->GetComponent<engine::Animator>();
    }
}

void Bullet::Init(const Hero& hero, Enemy& target, const std::string& type, float speed, bool big) {
    _state = BulletState::Fly;
    _speed = _baseSpeed * speed;
    ShowLook(type);
    Transform().localRotation = 0;
    // The scale is written for both sizes, because a reused body may still carry 1.5 from its last
    // shot.
    if (BulletObj) {
        const float scale = big ? 1.5f : 1.0f;
        BulletObj->Transform().localScale = {scale, scale};
        BulletObj->SetActive(true);
    }
    Transform().SetPosition(hero.AttackStart ? hero.AttackStart->Position()
                                             : hero.Transform().Position());
    _target = &target;
    _targetSpawn = target.SpawnCount();
    _hero = &hero;
    if (FXObj) {
        FXObj->SetActive(false);
    }
    _flyTime = 0;
    if (Hit) {
        Hit->SetActive(false);
    }
    Object().SetActive(true);
}

void Bullet::ShowLook(const std::string& type) {
    // A reused projectile of the same kind keeps its look and its running animation; an empty kind
    // never takes this shortcut.
    if (type == _type && !_type.empty()) {
        return;
    }
    _type = type;
    // Kind "3" gives "Spine/zidan/zidan3/zidan_3_SkeletonData". The kind is also the name of the
    // looping flight animation.
    const std::string path = std::string(kSkeletonFolder) + type + "/" +
                             std::string(kSpritePrefix) + type + std::string(skeleName);
    const bool skeleton = Skeleton && engine::SkeletonData::Exists(path) && Skeleton->Load(path);
    if (skeleton) {
        Skeleton->SetToSetupPose();
        Skeleton->ClearTracks();
        Skeleton->SetAnimation(0, type, true);
    }
    if (Skeleton) {
        Skeleton->Object().SetActive(skeleton);
    }
    if (BulletImage) {
        BulletImage->Object().SetActive(!skeleton);
        BulletImage->sprite = std::string(kSpritePrefix) + type;
    }
}

void Bullet::SetBulletOver() {
    _target = nullptr;
    // Only the state changes here; the next Update finds Over, hides the object and stamps the
    // idle time.
    _state = BulletState::Over;
    _explodeTime = 0;
}

bool Bullet::CanClear() const {
    return _state == BulletState::Over && engine::Time::RealTime() - _overTime >= kClearSeconds;
}

void Bullet::Update(float deltaTime) {
    switch (_state) {
        case BulletState::Fly:
            Fly(deltaTime);
            break;
        case BulletState::Explode:
            _explodeTime += deltaTime;
            if (_explodeTime >= kExplodeSeconds) {
                if (Hit) {
                    Hit->SetActive(false);
                }
                Over();
            }
            break;
        case BulletState::Over:
            Over();
            break;
        case BulletState::Init:
            break;
    }
}

void Bullet::Fly(float deltaTime) {
    if (!_target || !StillThere(*_target, _targetSpawn)) {
        // Its enemy died or went back to the pool: the projectile gives up and vanishes, with
        // no hit and no impact.
        _target = nullptr;
        Over();
        return;
    }
    const engine::Vec2 aim = _target->Position();
    _flyTime += deltaTime;
    if (_flyTime > kTrailSeconds && FXObj && !FXObj->ActiveSelf()) {
        FXObj->SetActive(true);
    }
    const float step = _speed * deltaTime;
    const engine::Vec2 position = Transform().Position();
    // A step that reaches or passes the enemy counts as arrival: at 600 units per second and a
    // frame of 0.02 seconds the step is 12, so any distance up to 12 hits.
    if (step < BattleMath::Distance(position, aim)) {
        const engine::Vec2 next = BattleMath::Towards(position, aim, step);
        Transform().SetPosition(next);
        // Straight up gives 90 - 90 = 0 degrees, straight right 0 - 90 = -90.
        const engine::Vec2 move = next - position;
        // The body's up direction points along the move.
        Transform().localRotation =
            std::atan2(move.y, move.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
        return;
    }
    Transform().SetPosition(aim);
    // Without a Combat on either side only the damage is skipped; the impact still plays.
    if (_hero && _hero->HeroCombat() && _target->EnemyCombat()) {
        _target->EnemyCombat()->Hit(*_hero->HeroCombat());
    }
    _target = nullptr;
    Explode();
}

void Bullet::Explode() {
    if (BulletObj) {
        BulletObj->SetActive(false);
    }
    if (FXObj) {
        FXObj->SetActive(false);
    }
    if (Hit) {
        Hit->SetActive(true);
        // A loaded skeleton wins over the animator. Pose and tracks are cleared first so that a
        // reused impact starts from its beginning.
        if (_hitSkeleton && _hitSkeleton->GetSkeleton()) {
            _hitSkeleton->SetToSetupPose();
            _hitSkeleton->ClearTracks();
            _hitSkeleton->SetAnimation(0, kHitAnimation, false);
        } else if (_hitAnimator) {
            _hitAnimator->Play(kHitAnimation);
        }
    }
    _state = BulletState::Explode;
    _explodeTime = 0;
}

void Bullet::Over() {
    _state = BulletState::Over;
    _explodeTime = 0;
    _overTime = engine::Time::RealTime();
    Object().SetActive(false);
}

}  // namespace zeph
