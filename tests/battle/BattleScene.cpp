/*
 * Prepares a real battle and drives it frame by frame for the tests. Tuning and level rows go in
 * first, then OpenAtLevel opens the scene, and from then on the battle and its pools can be
 * queried. The queries return pointers into those pools, so an object found once may later be
 * reused for another enemy or shot.
 */
#include "BattleScene.h"

#include "battle/BattleManager.h"
#include "battle/Bullet.h"
#include "battle/BulletPool.h"
#include "battle/Enemy.h"
#include "config/TableManager.h"
#include "engine/json/Json.h"
#include "player/PlayerData.h"

#include <algorithm>

namespace zeph::test {

void BattleScene::SetUp() {
    GridScene::SetUp();
    SetTuning({{"enemyDelaySeconds", "1"}});
    SetHeroField("Critical", 0);
}

void BattleScene::SetLevels(const std::vector<LevelConfig>& rows) {
    const engine::Json json = rows;
    TableManager::RefreshTbl("Level", json.dump());
}

void BattleScene::OpenAtLevel(std::int32_t gameLevel, std::int32_t heroLevel) {
    Open([gameLevel, heroLevel](PlayerData& player) {
        player.InGuide = false;
        player.Level = heroLevel;
        player.GameLevel = gameLevel;
        player.TopGameLevel = 100;
    });
}

BattleManager& BattleScene::Battle() {
    return *BattleManager::Instance();
}

std::vector<Enemy*> BattleScene::Walking() {
    std::vector<Enemy*> walking;
    for (const std::vector<Enemy*>* pool : {&Battle().Enemies(), &Battle().Bosses()}) {
        // Dead and pooled enemies stay in these lists, so the state decides who counts.
        std::copy_if(pool->begin(), pool->end(), std::back_inserter(walking), [](Enemy* enemy) {
            return enemy->State() == EnemyState::Born || enemy->State() == EnemyState::Move;
        });
    }
    return walking;
}

std::vector<Bullet*> BattleScene::BusyBullets() {
    std::vector<Bullet*> busy;
    const std::vector<Bullet*>& all = BulletPool::Instance()->Bullets();
    std::copy_if(all.begin(), all.end(), std::back_inserter(busy),
                 [](const Bullet* bullet) { return !bullet->IsOver(); });
    return busy;
}

// The time is rounded to whole frames. The condition is tested before each step and once more
// after the last, so one met by the final frame still counts.
bool BattleScene::RunUntil(const std::function<bool()>& done, double seconds) const {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5); ++frame) {
        if (done()) {
            return true;
        }
        game->Step(kFrame);
    }
    return done();
}

LevelConfig Row(std::int32_t id, std::int32_t wave, std::int32_t type, std::int32_t num,
                std::int32_t level, std::int32_t start) {
    return {.id = id, .wave = wave, .type = type, .num = num, .level = level, .start = start};
}

}  // namespace zeph::test
