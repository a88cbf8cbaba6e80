/*
 * Takes a pooled enemy through one life: set-up from the tables, the walk around the road, growth,
 * death and reward. Init and ResetState both go through SetUp, which fills in the figures and
 * position or puts the enemy back in the pool when something is missing. Update then moves the
 * state from Born to Move; Walk notices lost health and sets Dead, and the following Update calls
 * Die. Hits arrive from outside through Combat, so both death and the hit tint are found by
 * looking at the health each frame. RecoverState ends the life and marks the enemy as pooled.
 */
#include "battle/Enemy.h"

#include "battle/BattleManager.h"
#include "battle/BattleMath.h"
#include "battle/BattleRecord.h"
#include "battle/Combat.h"
#include "battle/Hero.h"
#include "battle/IScreenEffects.h"
#include "battle/TopBar.h"
#include "config/TableManager.h"
#include "config/tables/EnemyTbl.h"
#include "config/tables/HeroTbl.h"
#include "core/MyMath.h"
#include "core/Utils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "player/ETaskType.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zeph {

namespace {

// Tint of an enemy that was just hit.
constexpr engine::Color kHitColor{1.0f, 0.45f, 0.45f, 1.0f};

// The hero row giving the health of a strength level; levels above the table's top use the top
// row. nullptr when there is none.
const HeroConfig* FindStrength(std::int32_t level) {
    const HeroTbl* table = TableManager::GetTable<HeroTbl>();
    if (!table) {
        return nullptr;
    }
    // The highest Level is searched for rather than taken from the last row, so row order does not
    // matter. With a top of 100, level 120 uses row 100.
    std::int32_t top = 0;
    for (const HeroConfig& row : table->list) {
        top = std::max(top, row.Level);
    }
    return TableManager::GetConfig<HeroTbl>(std::min(level, top));
}

// The kind's health at a strength row: base health x hero attack x health factor, in single
// precision, truncated, and at least 1 so that a fresh enemy is always alive.
std::int64_t HealthOf(const EnemyConfig& kind, const HeroConfig& strength) {
    // Base health 2.5, attack 10 and factor 3 give 75; a product of 0.4 would truncate to 0 and is
    // raised to 1.
    const float health = kind.baseHealth * static_cast<float>(strength.Attack) *
                         static_cast<float>(kind.healthRadio);
    return std::max<std::int64_t>(1, MyMath::TruncToLong(health));
}

}  // namespace

const EnemyConfig* Enemy::FindKind(std::int32_t type) {
    const EnemyTbl* table = TableManager::GetTable<EnemyTbl>();
    if (!table) {
        return nullptr;
    }
    // If several rows share a type, the first one wins. The result points into the table's own
    // list, so the caller must not free it.
    const auto found = std::find_if(table->list.begin(), table->list.end(),
                                    [type](const EnemyConfig& row) { return row.type == type; });
    return found == table->list.end() ? nullptr : &*found;
}

std::int64_t Enemy::KillReward(std::int32_t level, float factor, std::int64_t cap) {
    // Integer division raises the reward once every five levels. Level 12 gives base 2 and 3 * 2 +
    // 5 = 11; with factor 1.5 that is 16.5, cut to 16, and a cap of 10 would leave 10.
    const std::int32_t base = level / 5;
    const std::int64_t reward = MyMath::TruncToLong(factor * static_cast<float>(3 * base + 5));
    return std::min(reward, cap);
}

void Enemy::Awake() {
    _combat = GetComponent<Combat>();
    _bar = GetComponent<TopBar>();
    if (!_combat) {
        engine::Log::Error("Enemy: no Combat on " + Object().Path());
    }
}

bool Enemy::IsAlive() const {
    return _combat && _combat->Health() > 0;
}

bool Enemy::Init(std::int32_t type, std::int32_t level, float extraSpeed, std::int32_t start) {
    if (!SetUp(type, level, extraSpeed, start)) {
        return false;
    }
    _enemyState = EnemyState::Born;
    // The bar is filled before the enemy is shown; ResetState leaves this to the next Update.
    if (_bar) {
        _bar->SetLife(_combat->GetLife());
    }
    Object().SetActive(true);
    return true;
}

bool Enemy::ResetState(std::int32_t type, std::int32_t level, float extraSpeed,
                       std::int32_t start) {
    if (!SetUp(type, level, extraSpeed, start)) {
        return false;
    }
    _enemyState = EnemyState::Born;
    Object().SetActive(true);
    return true;
}

std::span<const ManagerNeed> Enemy::NeededManagers() const {
    return SceneNeeds<BattleManager>::kList;
}

bool Enemy::SetUp(std::int32_t type, std::int32_t level, float extraSpeed, std::int32_t start) {
    const BattleManager& battle = Need<BattleManager>();
    const EnemyConfig* kind = FindKind(type);
    const HeroConfig* strength = FindStrength(level);
    if (!_combat || !kind || !strength) {
        engine::Log::Error(!_combat ? "Enemy: no Combat; the enemy is skipped"
                           : !kind  ? "Enemy: no enemy row for kind " + std::to_string(type) +
                                         "; the enemy is skipped"
                                   : "Enemy: no hero row for level " + std::to_string(level) +
                                         "; the enemy is skipped");
        // A failed set-up leaves the enemy hidden, with no health and in Reset, so a caller that
        // gets false has nothing to undo.
        RecoverState();
        return false;
    }
    // A new count tells projectiles still chasing the previous life that their target is gone.
    ++_spawnCount;
    _start = start;
    // The start number is both the first road index and the walking direction used by
    // NextWaypoint. Any other value leaves position and target as they were.
    if (start == 1 || start == 0) {
        _positionIndex = start;
        MoveTo(battle.SpawnPosition(start));
        _target = battle.RoadPosition(_positionIndex);
    }
    _level = level;
    Transform().localScale = {battle.MinScale(), battle.MinScale()};
    if (Live) {
        Live->SetActive(true);
    }
    _config = kind;
    ShowLook(kind->ImageName);
    speed = std::nearbyint((kind->moveSpeed + extraSpeed) * kSpeedFactor * Utils::ScreenPro());
    // Growth starts over for a reused enemy. With a move distance of 1200 and speed 100,
    // _scaleTime becomes 12 seconds.
    _scalingTime = 0;
    // An enemy that does not walk never grows.
    _scaleTime = speed > 0 ? battle.GetMoveDis() / speed : std::numeric_limits<float>::infinity();
    _combat->Init({.Attack = 0, .Health = HealthOf(*kind, *strength), .Critical = 0});
    // Has to follow Init: a value left from an earlier, healthier life would look like a hit to
    // Flash and tint the fresh enemy.
    _shownHealth = _combat->Health();
    _flashTime = 0;
    if (EnemyImage) {
        EnemyImage->color = engine::Color{};
    }
    return true;
}

void Enemy::ShowLook(const std::string& imageName) {
    if (_lookName == imageName) {
        return;
    }
    // The name is stored before loading, so a skeleton that fails to load is not tried again until
    // the look changes; the sprite stands in for it.
    _lookName = imageName;
    // Enemies and heroes share the skeleton folder.
    const std::string path =
        std::string(Hero::kSkeletonFolder) + imageName + "/" + imageName + std::string(skeleName);
    const bool skeleton = Skeleton && engine::SkeletonData::Exists(path) && Skeleton->Load(path);
    if (Skeleton) {
        Skeleton->Object().SetActive(skeleton);
    }
    if (EnemyImage) {
        EnemyImage->Object().SetActive(!skeleton);
        EnemyImage->sprite = imageName;
    }
}

void Enemy::RecoverState() {
    Object().SetActive(false);
    // Zero health makes IsAlive false, so the pooled enemy no longer counts as living.
    if (_combat) {
        _combat->SetHealth(0);
    }
    // The manager is looked up with a null check here, unlike the Need calls elsewhere, so the
    // enemy can still be reset when there is none.
    if (BattleManager* battle = BattleManager::Instance();
        battle && battle->EnemyContent && Object().Parent() != battle->EnemyContent) {
        Object().SetParent(battle->EnemyContent);
    }
    _enemyState = EnemyState::Reset;
}

void Enemy::Update(float deltaTime) {
    if (_bar && _combat) {
        _bar->SetLife(_combat->GetLife());
    }
    Flash(deltaTime);
    switch (_enemyState) {
        case EnemyState::Born:
            // The first frame after set-up only changes the state; walking starts on the next one.
            _enemyState = EnemyState::Move;
            break;
        case EnemyState::Move: {
            Walk(deltaTime);
            const BattleManager& battle = Need<BattleManager>();
            _scalingTime += deltaTime;
            // Halfway through the scale time, a range of 0.5 to 1 gives 0.75. An infinite time
            // yields 0 and keeps the smallest scale, while a time of 0 skips the division and
            // gives full size.
            const float grown =
                _scaleTime > 0 ? std::clamp(_scalingTime / _scaleTime, 0.0f, 1.0f) : 1.0f;
            const float scale = battle.MinScale() + (battle.MaxScale() - battle.MinScale()) * grown;
            Transform().localScale = {scale, scale};
            break;
        }
        case EnemyState::Dead:
            // Die hides Live, so this test keeps a later frame from counting and paying the same
            // kill again.
            if (!Live || Live->ActiveSelf()) {
                Die();
            }
            break;
        case EnemyState::Arrive:
        case EnemyState::Reset:
            break;
    }
}

void Enemy::Walk(float deltaTime) {
    // Checked before moving, so a killed enemy takes no further step.
    if (!IsAlive()) {
        _enemyState = EnemyState::Dead;
        return;
    }
    const float step = speed * deltaTime;
    if (step <= BattleMath::Distance(_position, _target)) {
        MoveTo(BattleMath::Towards(_position, _target, step));
    } else {
        // The enemy stops on the waypoint and the rest of the step is dropped: with 3 units left
        // and a step of 5, the other 2 are not walked.
        MoveTo(_target);
        NextWaypoint();
    }
}

void Enemy::NextWaypoint() {
    const BattleManager& battle = Need<BattleManager>();
    // The road is a closed loop. With a highest index of 3, start 0 runs 0, 1, 2, 3, 0 and start 1
    // runs 1, 0, 3, 2, 1.
    if (_start == 0) {
        _positionIndex = _positionIndex + 1 > battle.MaxRoadIndex() ? 0 : _positionIndex + 1;
    } else if (_start == 1) {
        _positionIndex = _positionIndex - 1 < 0 ? battle.MaxRoadIndex() : _positionIndex - 1;
    }
    _target = battle.RoadPosition(_positionIndex);
    // The pictures face left: an enemy heading right is mirrored.
    if (EnemyImage) {
        // Taking the absolute value first keeps the size and stops a mirrored picture from
        // flipping back on the next right-hand leg. A straight vertical leg counts as facing left.
        engine::Vec2& look = EnemyImage->Transform().localScale;
        look.x = _target.x > _position.x ? -std::fabs(look.x) : std::fabs(look.x);
    }
}

void Enemy::MoveTo(engine::Vec2 position) {
    _position = position;
    Transform().SetPosition(position);
}

void Enemy::Die() {
    if (Live) {
        Live->SetActive(false);
    }
    if (PlayerData* player = BattleRecord::Player()) {
        player->SevenGoalDatas->AddTaskProgress(SevenGoalType::Enemy, 1);
        player->AddTaskCount(ETaskType::KillEnemy, 1);
    }
    // The reward is fixed now: the enemy may be reused before the packet lands.
    const BattleManager& battle = Need<BattleManager>();
    const std::int64_t reward =
        KillReward(_level, battle.Tuning().LevelRewardCoe, battle.Tuning().LevelRewardMax);
    // Only the amount is captured, and the screen effects are looked up again when the callback
    // runs, so it depends on neither this enemy nor an effects object that has since gone.
    const auto pay = [reward] {
        if (IScreenEffects* effects = IScreenEffects::Current()) {
            effects->ShowJumpMoney(reward, EGetMoneyType::Enemy, false);
        }
        BattleRecord::PayMoney(reward, EGetMoneyType::Enemy);
    };
    if (IScreenEffects* effects = IScreenEffects::Current()) {
        effects->GenerateFlyRed(_position, pay);
    } else {
        // With no screen effects there is no packet to wait for, so the coins are paid at once.
        pay();
    }
    Object().SetActive(false);
}

void Enemy::Flash(float deltaTime) {
    if (!_combat || !EnemyImage) {
        return;
    }
    // A hit is recognised by health lower than on the last frame; each new one restarts the full
    // flash time.
    if (_combat->Health() < _shownHealth) {
        _flashTime = kFlashSeconds;
    }
    _shownHealth = _combat->Health();
    if (_flashTime > 0) {
        _flashTime -= deltaTime;
        // The frame on which the time runs out restores the default colour, after which the image
        // is left alone.
        EnemyImage->color = _flashTime > 0 ? kHitColor : engine::Color{};
    }
}

}  // namespace zeph
