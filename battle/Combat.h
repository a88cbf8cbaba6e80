#pragma once

#include "battle/UnitConfig.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace zeph {

// Attack, health and critical chance of a hero or an enemy, and the arithmetic of a hit. Heroes
// deal damage, enemies take it; nobody hits a hero.
class Combat : public engine::Component {
public:
    // The result of the last hit taken, reused for every hit.
    struct HitInfo {
        float Damage = 0;         // health taken
        bool IsCritical = false;  // the damage was doubled
    };

    // Sets the figures up and starts a fresh hit record.
    void Init(const UnitConfig& config);
    // Sets the figures up again: full health.
    void Recover(const UnitConfig& config);
    // Takes a hit from `source`: a critical roll against the source's chance (1 to 100), then
    // damage = max(1, ceil(m * attack)) with m 2 on a critical hit, taken off the health.
    const HitInfo& Hit(const Combat& source);
    // Health left as a share of the health at set-up (0 when that was 0).
    float GetLife() const;

    // Damage of one hit before the critical doubling.
    std::int64_t Attack() const { return _attack; }
    // Health at set-up.
    std::int64_t MaxHealth() const { return _maxHealth; }
    // Health left; 0 or less means dead.
    std::int64_t Health() const { return _health; }
    // Sets the health left (0 marks a pooled enemy as not alive).
    void SetHealth(std::int64_t health) { _health = health; }
    // Critical chance in percent.
    std::int32_t Critical() const { return _critical; }

private:
    std::int64_t _attack = 0;     // damage of one hit before doubling
    std::int64_t _maxHealth = 0;  // health at set-up
    std::int32_t _critical = 0;   // critical chance in percent
    std::int64_t _health = 0;     // health left
    HitInfo _hitInfo;             // result of the last hit
};

}  // namespace zeph
