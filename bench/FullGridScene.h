#pragma once

#include "config/TableManager.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Game.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/GameComponentTypes.h"
#include "grid/PackageItem.h"
#include "grid/PackageItemContainer.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

namespace zeph_bench {

// The main scene of a player who has opened every cell, with a hero of a different level in
// each (the top rows of the hero table), after its first frame. `tune` may change the loaded
// tables before the scene is built.
class FullGridScene {
public:
    explicit FullGridScene(const std::function<void()>& tune = {}) {
        if (!std::getenv("ZEPH_ASSETS")) {
            engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                       "assets");
        }
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
        zeph::GameComponentTypes::Register(registry);
        zeph::TableManager::Init(false);
        if (tune) {
            tune();
        }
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

}  // namespace zeph_bench
