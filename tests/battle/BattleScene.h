#pragma once

#include "grid/GridScene.h"

#include "config/tables/LevelTbl.h"

#include <cstdint>
#include <vector>

namespace zeph {
class BattleManager;
class Bullet;
class Enemy;
}  // namespace zeph

namespace zeph::test {

// The real main scene of the grid tests with the battle in front: the level table is replaced by
// the rows a test gives, spawns within a wave are one second apart unless a test says otherwise,
// hits never crit, and the player starts at a chosen battle level.
class BattleScene : public GridScene {
protected:
    void SetUp() override;

    // Replaces the level table by these rows (before Open).
    static void SetLevels(const std::vector<LevelConfig>& rows);
    // Opens the main scene for a player past the tutorial at a battle level, with every cell
    // open and the top hero level `heroLevel`.
    void OpenAtLevel(std::int32_t gameLevel, std::int32_t heroLevel = 1);

    // The battle.
    static BattleManager& Battle();
    // Every enemy that walks (state Born or Move), regular ones first.
    static std::vector<Enemy*> Walking();
    // Every projectile that is flying or bursting.
    static std::vector<Bullet*> BusyBullets();
    // Runs frames until `done` holds or `seconds` have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) const;
};

// A level-table row: `num` enemies of kind `type` and strength `level` in wave `wave` of table
// level `id`, from gate `start`.
LevelConfig Row(std::int32_t id, std::int32_t wave, std::int32_t type, std::int32_t num,
                std::int32_t level = 1, std::int32_t start = 0);

}  // namespace zeph::test
