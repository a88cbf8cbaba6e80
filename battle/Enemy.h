#pragma once

#include "battle/EnemyState.h"
#include "core/ISceneUser.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class SkeletonAnimation;
}  // namespace engine

namespace zeph {

class Combat;
class TopBar;
struct EnemyConfig;

// An enemy on the road: it walks the closed road forwards or backwards, grows from the smallest
// to the full scale over the move distance, shows its health on a life bar and flashes when hit.
// When its health runs out it drops a red packet whose landing pays the kill reward, and hides
// until the battle returns it to its pool.
class Enemy : public engine::Component, public ISceneUser {
public:
    // The managers an enemy uses: the battle.
    std::span<const ManagerNeed> NeededManagers() const override;
    // Suffix of skeleton asset names.
    static constexpr std::string_view skeleName = "_SkeletonData";
    // Seconds an enemy shows its hit colour.
    static constexpr float kFlashSeconds = 0.12f;
    // Walking speed per unit of table speed, before the screen scale.
    static constexpr float kSpeedFactor = 70;

    engine::SkeletonAnimation* Skeleton = nullptr;  // the look when its kind has a skeleton
    engine::Image* EnemyImage = nullptr;            // the look otherwise (the kind's role sprite)
    engine::GameObject* Live = nullptr;             // shown while alive; hidden once death ran

    // Sets a new enemy up (kind, strength level, extra speed, start side 0 or 1) with a full
    // life bar and shows it; false (logged, the enemy left hidden in state Reset) when the
    // tables lack its kind or its level.
    bool Init(std::int32_t type, std::int32_t level, float speed, std::int32_t start);
    // The same for an enemy taken from the pool.
    bool ResetState(std::int32_t type, std::int32_t level, float speed, std::int32_t start);
    // Returns the enemy to its pool: hidden, no health, back under the enemy container, Reset.
    void RecoverState();

    // What the enemy is doing.
    EnemyState State() const { return _enemyState; }
    // Its health and figures.
    Combat* EnemyCombat() const { return _combat; }
    // True while it counts as alive on the field (health above 0).
    bool IsAlive() const;
    // Walking speed, canvas units per second.
    float MoveSpeed() const { return speed; }
    // Its strength level.
    std::int32_t Level() const { return _level; }
    // Its kind's table row; nullptr before set-up.
    const EnemyConfig* Config() const { return _config; }
    // Index in the road of the waypoint it walks to.
    std::int32_t PositionIndex() const { return _positionIndex; }
    // Where it stands on the canvas (kept as it walks).
    engine::Vec2 Position() const { return _position; }
    // Counts the set-ups of this object: a projectile aimed at one spawn tells when the object
    // was pooled and reused for another.
    std::uint32_t SpawnCount() const { return _spawnCount; }
    // The enemy table's row of a kind, or nullptr.
    static const EnemyConfig* FindKind(std::int32_t type);
    // Coins a kill of an enemy of a strength level pays: factor x (3 x (level / 5) + 5),
    // truncated, at most the cap.
    static std::int64_t KillReward(std::int32_t level, float factor, std::int64_t cap);

protected:
    // Finds its health and life bar on the same object.
    void Awake() override;
    // Life bar, hit flash and the frame of its state.
    void Update(float deltaTime) override;

private:
    // The set-up shared by Init and ResetState.
    bool SetUp(std::int32_t type, std::int32_t level, float extraSpeed, std::int32_t start);
    // Shows the skeleton of its kind when it exists, else the kind's sprite.
    void ShowLook(const std::string& imageName);
    // One step along the road; a killed enemy turns Dead instead.
    void Walk(float deltaTime);
    // Heads for the next waypoint of its direction.
    void NextWaypoint();
    // Moves to a canvas position.
    void MoveTo(engine::Vec2 position);
    // The death: the kill is counted for the tasks and the seven-day goals, the red packet with
    // the kill reward flies, the enemy hides.
    void Die();
    // Tints the look while a hit shows.
    void Flash(float deltaTime);

    Combat* _combat = nullptr;                   // its health
    TopBar* _bar = nullptr;                      // its life bar
    const EnemyConfig* _config = nullptr;        // its kind's row
    std::int32_t _level = 0;                     // strength level
    std::int32_t _start = 0;                     // 0 forwards, 1 backwards
    std::int32_t _positionIndex = 0;             // waypoint walked to
    engine::Vec2 _target;                        // that waypoint's position
    engine::Vec2 _position;                      // where it stands
    float speed = 0;                             // canvas units per second
    float _scaleTime = 0;                        // seconds to grow to the full scale
    float _scalingTime = 0;                      // seconds walked since set-up
    EnemyState _enemyState = EnemyState::Reset;  // what it is doing
    std::string _lookName;                       // picture name of the look shown
    std::int64_t _shownHealth = 0;               // health at the last frame, to see hits
    float _flashTime = 0;                        // seconds of hit colour left
    std::uint32_t _spawnCount = 0;               // set-ups so far
};

}  // namespace zeph
