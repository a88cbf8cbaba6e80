#pragma once

#include "battle/BulletState.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class GameObject;
class Image;
class SkeletonAnimation;
}  // namespace engine

namespace zeph {

class Enemy;
class Hero;

// A hero's projectile: it homes on its enemy, hits it on arrival and plays its impact for a
// second, then waits idle in the pool. When its enemy dies or is pooled in flight it gives up
// and vanishes at once, with no hit and no impact.
class Bullet : public engine::Component {
public:
    // Suffix of skeleton asset names.
    static constexpr std::string_view skeleName = "_SkeletonData";
    // Impact animation (skeleton) or animator state (sprite impact).
    static constexpr std::string_view kHitAnimation = "shouji";
    // Seconds of flight before the trail shows.
    static constexpr float kTrailSeconds = 0.1f;
    // Seconds the impact plays.
    static constexpr float kExplodeSeconds = 1.0f;
    // Real seconds an idle projectile waits before the pool may destroy it.
    static constexpr double kClearSeconds = 180;

    float Speed = 0;                                // base speed, canvas units per second
    engine::SkeletonAnimation* Skeleton = nullptr;  // the body's animation when its kind has one
    engine::Image* BulletImage = nullptr;           // the body's sprite otherwise
    engine::GameObject* BulletObj = nullptr;        // the visible body
    engine::GameObject* FXObj = nullptr;            // the trail
    engine::GameObject* Hit = nullptr;              // the impact

    // Fires from the hero's attack point at an enemy: projectile kind `type`, speed factor
    // `speed`, `big` draws the body at 1.5 times its size.
    void Init(const Hero& hero, Enemy& target, const std::string& type, float speed, bool big);
    // Drops the target and goes idle at once (hidden on its next frame); no hit.
    void SetBulletOver();

    // Where it is in its life.
    BulletState State() const { return _state; }
    // True while idle in the pool.
    bool IsOver() const { return _state == BulletState::Over; }
    // True when idle for at least kClearSeconds: the pool may destroy it.
    bool CanClear() const;
    // The enemy it chases; nullptr once dropped or lost.
    Enemy* Target() const { return _target; }

protected:
    // Scales the base speed to the screen and finds the impact's animations.
    void Awake() override;
    // The frame of its state.
    void Update(float deltaTime) override;

private:
    // Shows the body of a projectile kind: its skeleton when it exists, else its sprite.
    void ShowLook(const std::string& type);
    // One step of the chase.
    void Fly(float deltaTime);
    // Starts the impact where the projectile is.
    void Explode();
    // Goes idle and hides.
    void Over();

    const Hero* _hero = nullptr;                        // who fired
    Enemy* _target = nullptr;                           // whom it chases
    std::uint32_t _targetSpawn = 0;                     // the target's spawn count when fired
    float _baseSpeed = 0;                               // Speed scaled to the screen
    float _speed = 0;                                   // flight speed of this shot
    BulletState _state = BulletState::Init;             // where it is in its life
    float _flyTime = 0;                                 // seconds in flight
    float _explodeTime = 0;                             // seconds since impact
    double _overTime = 0;                               // real time when it last went idle
    std::string _type;                                  // projectile kind shown
    engine::SkeletonAnimation* _hitSkeleton = nullptr;  // the impact's skeleton, if any
    engine::Animator* _hitAnimator = nullptr;           // the sprite impact's animator, if any
};

}  // namespace zeph
