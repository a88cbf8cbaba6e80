/*
 * Holds a unit's figures and resolves hits: the attacker's Combat is only read, while the victim's
 * own loses health and keeps the result. The returned reference points at that stored result,
 * which the victim's next hit overwrites.
 */
#include "battle/Combat.h"

#include "core/MyMath.h"
#include "engine/random/Random.h"

#include <limits>

namespace zeph {

void Combat::Init(const UnitConfig& config) {
    Recover(config);
    _hitInfo = HitInfo{};
}

void Combat::Recover(const UnitConfig& config) {
    _attack = config.Attack;
    _maxHealth = config.Health;
    _health = config.Health;
    _critical = config.Critical;
}

const Combat::HitInfo& Combat::Hit(const Combat& source) {
    const int roll = engine::Random::RangeInclusive(1, 100);
    const bool critical = roll <= source._critical;
    const float product = (critical ? 2.0f : 1.0f) * static_cast<float>(source._attack);
    // Attack 7 gives 7, or 14 on a critical; attack 0 still takes 1 health.
    const std::int64_t damage = MyMath::Max(1, MyMath::CeilToLong(product));
    // Health may fall below 0 but never wraps around.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    _health = _health < lowest + damage ? lowest : _health - damage;
    _hitInfo.Damage = static_cast<float>(damage);
    _hitInfo.IsCritical = critical;
    return _hitInfo;
}

float Combat::GetLife() const {
    return _maxHealth != 0 ? static_cast<float>(_health) / static_cast<float>(_maxHealth) : 0;
}

}  // namespace zeph
