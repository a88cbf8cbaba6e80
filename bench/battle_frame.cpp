// One frame of the main scene at the heaviest load the tables allow: "TotalEnemy" enemies alive
// on the road (regular ones and bosses), a full grid of heroes from the top level down firing
// at them, and every projectile they fired in flight or bursting. Enemies are made too tough to
// die and the level's grace time too long to end, so the load holds for the whole run. Headless,
// and drawn with the software renderer at 720x1280 (two frames drawn before timing; reported
// also as a multiple of a frame's memcpy, x_memcpy, with the shapes drawn per frame).
#include "FrameCopyFloor.h"
#include "FullGridScene.h"

#include "battle/BattleManager.h"
#include "battle/Bullet.h"
#include "battle/BulletPool.h"
#include "config/Config.h"
#include "config/tables/ConfigTbl.h"
#include "config/tables/EnemyTbl.h"
#include "config/tables/HeroTbl.h"
#include "config/tables/LevelTbl.h"
#include "engine/json/Json.h"
#include "engine/render/FontLocator.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Seconds of battle before measuring: every enemy has spawned and the shots are steady.
constexpr int kWarmUpFrames = 900;

// Replaces a table by its rows.
template <class TTable>
void Replace(std::string_view name, const std::vector<typename TTable::Record>& rows) {
    const engine::Json json = rows;
    zeph::TableManager::RefreshTbl(name, json.dump());
}

// Level 1 releases "TotalEnemy" top-level enemies at once (a sixth of them bosses) from both
// gates; hits take 1 or 2 health off enemies that have a trillion; the level never ends.
void HeaviestBattle() {
    std::vector<zeph::ConfigConfig> config = zeph::TableManager::GetTable<zeph::ConfigTbl>()->list;
    for (zeph::ConfigConfig& row : config) {
        if (row.key == "enemyDelaySeconds") {
            row.value = "0.01";
        } else if (row.key == "EnemyNextTime" || row.key == "BossNextTime") {
            row.value = "1000000";
        }
    }
    Replace<zeph::ConfigTbl>("Config", config);
    const int total = zeph::Config::Get<int>("TotalEnemy");
    const int bosses = total / 6;
    Replace<zeph::LevelTbl>(
        "Level",
        {
            {.id = 1, .wave = 1, .type = 1, .num = (total - bosses) / 2, .level = 72, .start = 0},
            {.id = 1,
             .wave = 1,
             .type = 5,
             .num = total - bosses - (total - bosses) / 2,
             .level = 72,
             .start = 1},
            {.id = 1, .wave = 1, .type = 10, .num = bosses, .level = 72, .start = 0},
        });
    std::vector<zeph::HeroConfig> heroes = zeph::TableManager::GetTable<zeph::HeroTbl>()->list;
    for (zeph::HeroConfig& row : heroes) {
        row.Attack = 1;
    }
    Replace<zeph::HeroTbl>("Hero", heroes);
    std::vector<zeph::EnemyConfig> enemies = zeph::TableManager::GetTable<zeph::EnemyTbl>()->list;
    for (zeph::EnemyConfig& row : enemies) {
        row.healthRadio = 1'000'000'000'000;
    }
    Replace<zeph::EnemyTbl>("Enemy", enemies);
}

// The full grid at the heaviest battle, warmed up.
class HeaviestScene {
public:
    HeaviestScene() { scene.game->RunFixed(kWarmUpFrames); }

    // Writes the load into the benchmark's counters.
    void Count(benchmark::State& state) const {
        const zeph::BattleManager& battle = *zeph::BattleManager::Instance();
        const std::vector<zeph::Bullet*>& bullets = zeph::BulletPool::Instance()->Bullets();
        state.counters["enemies"] = battle.GetTotalEnemy();
        state.counters["projectiles"] = static_cast<double>(bullets.size());
        state.counters["busy"] = static_cast<double>(std::count_if(
            bullets.begin(), bullets.end(), [](const zeph::Bullet* b) { return !b->IsOver(); }));
    }

    zeph_bench::FullGridScene scene{HeaviestBattle};
};

void BM_HeaviestBattleFrameHeadless(benchmark::State& state) {
    HeaviestScene heaviest;
    for (auto _ : state) {
        heaviest.scene.game->Step();
    }
    heaviest.Count(state);
}
BENCHMARK(BM_HeaviestBattleFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_HeaviestBattleFrameSoftwareRenderer(benchmark::State& state) {
    HeaviestScene heaviest;
    auto target = engine::RenderTarget::CreateSoftware(720, 1280);
    if (!target) {
        state.SkipWithError("no software render target");
        return;
    }
    engine::SceneRenderer renderer(*target, engine::SpriteLibrary::Current(),
                                   engine::FontLocator::FindDefault());
    heaviest.scene.game->SetRenderer(&renderer);
    // Two frames before timing: the atlases are decoded and the sprites made at their sizes.
    heaviest.scene.game->Step();
    heaviest.scene.game->Step();
    const std::int64_t drawnBefore = renderer.DrawCalls();
    zeph_bench::FrameCopyFloor floor;
    floor.Time(state, [&] { heaviest.scene.game->Step(); });
    heaviest.scene.game->SetRenderer(nullptr);
    heaviest.Count(state);
    state.counters["draw_calls"] = static_cast<double>(renderer.DrawCalls() - drawnBefore) /
                                   static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeaviestBattleFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
