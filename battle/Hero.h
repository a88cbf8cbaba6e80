#pragma once

#include "battle/HeroState.h"
#include "core/ISceneUser.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Animator;
class Image;
class RectTransform;
class SkeletonAnimation;
}  // namespace engine

namespace zeph {

class Combat;
class Enemy;
struct HeroConfig;

// A hero standing in one battle-field slot (or the tutorial's display hero). It is shown at a
// level, raised by merges and hidden when its slot empties. Its look is the skeleton of its
// level when that asset exists, else the level's role sprite. Every frame it aims at the nearest
// walking enemy and, at the cadence of its level, fires a projectile at it.
class Hero : public engine::Component, public ISceneUser {
public:
    // The managers a hero uses: the battle, the projectile pool and the sprite atlases.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Suffix of skeleton asset names.
    static constexpr std::string_view skeleName = "_SkeletonData";
    // Folder of the hero and enemy skeletons.
    static constexpr std::string_view kSkeletonFolder = "Spine/hero/";
    // Animator state of a standing hero.
    static constexpr std::string_view kStandState = "hero";
    // Animator state of a firing hero.
    static constexpr std::string_view kFireState = "hero2";

    engine::Animator* Animator = nullptr;           // plays "hero" (standing) and "hero2" (firing)
    engine::SkeletonAnimation* Skeleton = nullptr;  // the look when the level has a skeleton
    engine::Image* HeroImage = nullptr;             // the look otherwise
    engine::RectTransform* AttackStart = nullptr;   // where its projectiles start
    bool CanAttack = false;                         // only heroes with it set fire

    // Shows the hero at a level; `big` is handed on to its projectiles.
    void Init(std::int32_t level, bool big);
    // Hides the hero: its slot is empty.
    void Hide();
    // Raises the hero by one level.
    void LevelUp();

    // The hero's level.
    std::int32_t HeroLevel() const { return _level; }
    // What the hero is doing.
    HeroState State() const { return _state; }
    // The table row of its level; nullptr before Init or when the level has none.
    const HeroConfig* Config() const { return _heroConfig; }
    // Seconds between two shots.
    float AttackTime() const { return _attackTime; }
    // True when its projectiles are the big kind.
    bool Big() const { return _big; }
    // True when the hero shows its skeleton rather than its sprite.
    bool ShowsSkeleton() const;
    // Its attack and critical chance (found at Init); nullptr before.
    const Combat* HeroCombat() const { return _combat; }

protected:
    // A hero that can fire starts standing.
    void Start() override;
    // Aims at the nearest walking enemy and fires at its cadence.
    void Update(float deltaTime) override;

private:
    // Takes the row of a level and shows its look.
    void SetUpLevel(std::int32_t level);
    // Shows the skeleton of a hero picture when it exists, else the sprite.
    void ShowLook(const HeroConfig& config);
    // Fires at the target when it still walks and the hero may fire; else stands idle.
    void Attack();
    // Seconds of the shot interval a hero shown from an empty slot starts with: a share of the
    // interval set by its place among its sibling slots.
    float FirstShotHeadStart() const;
    // Turns towards the target's side of the field.
    void Face(const Enemy& target);

    Combat* _combat = nullptr;                // attack and critical chance
    Enemy* _target = nullptr;                 // the enemy aimed at
    float _time = 0;                          // seconds towards the next shot
    const HeroConfig* _heroConfig = nullptr;  // the row of `_level`
    std::int32_t _level = 0;                  // hero level
    bool _big = false;                        // handed on to projectiles
    float _attackTime = 0;                    // seconds between shots
    HeroState _state = HeroState::Hide;       // what the hero is doing
};

}  // namespace zeph
