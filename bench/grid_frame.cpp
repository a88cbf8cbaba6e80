// One frame of the main scene with every cell of the grid holding a hero (and every battle slot
// showing one): headless, and drawn with the software renderer at 720x1280.
#include "config/TableManager.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/render/FontLocator.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Game.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/GameComponentTypes.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"
#include "player/DataManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

// The main scene of a player who has opened every cell, with a hero of a different level in
// each (the top rows of the hero table), after its first frame.
class FullGrid {
public:
    FullGrid() {
        if (!std::getenv("ZEPH_ASSETS")) {
            engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                       "assets");
        }
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
        zeph::GameComponentTypes::Register(registry);
        zeph::TableManager::Init(false);
        if (!game->Scenes().LoadSceneNow("main")) {
            throw std::runtime_error("the main scene does not load");
        }
        zeph::PlayerData& player = zeph::DataManager::Instance()->Player();
        player.InGuide = false;
        player.Level = 72;
        player.TopGameLevel = 100;
        game->Step();
        zeph::PackageItemContainer& grid = zeph::PackageItemContainer::Instance();
        grid.UpdateCells();
        for (zeph::PackageItem* cell : grid.Cells()) {
            cell->Init(zeph::ItemType::Item, 72 - cell->Index * 3, 0);
        }
        grid.RefreshPackageDic();
        game->Step();
    }

    std::unique_ptr<engine::Game> game = std::make_unique<engine::Game>();
};

void BM_MainSceneFrameHeadless(benchmark::State& state) {
    FullGrid scene;
    for (auto _ : state) {
        scene.game->Step();
    }
}
BENCHMARK(BM_MainSceneFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrameSoftwareRenderer(benchmark::State& state) {
    FullGrid scene;
    auto target = engine::RenderTarget::CreateSoftware(720, 1280);
    if (!target) {
        state.SkipWithError("no software render target");
        return;
    }
    engine::SceneRenderer renderer(*target, engine::SpriteLibrary::Current(),
                                   engine::FontLocator::FindDefault());
    scene.game->SetRenderer(&renderer);
    for (auto _ : state) {
        scene.game->Step();
    }
    scene.game->SetRenderer(nullptr);
}
BENCHMARK(BM_MainSceneFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
