#include "ActivityFixture.h"

#include "config/BuildSettings.h"
#include "config/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/PlayerStore.h"

namespace zeph {

namespace {

// A development save key for the tests.
constexpr std::string_view kSaveKey = "73910582046318275940618237495062";

}  // namespace

engine::Ticks At(int year, int month, int day, int hour, int minute, int second) {
    return *engine::Clock::FromLocal({year, month, day, hour, minute, second});
}

void ActivityFixture::SetUp() {
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    BuildSettings settings;
    settings.saveKey = kSaveKey;
    BuildSettings::SetCurrent(settings);
    TableManager::RefreshTbl("Config", R"([{"key":"CreateEnergyTime","value":"300","desc":""},)"
                                       R"({"key":"MaxEnergy","value":"100","desc":""}])");
    TableManager::RefreshTbl("LevelUp", R"([{"Level":1,"LevelUpExp":10}])");
    log = std::make_unique<engine::LogCapture>();
}

void ActivityFixture::TearDown() {
    game.reset();
    engine::Clock::UseSystemClock();
}

void ActivityFixture::Launch(engine::Ticks now) {
    // Assigning over `game` alone would build the new game while the old one still lives, so the
    // old one is ended first.
    game.reset();
    engine::Clock::SetNow(now);
    game = std::make_unique<engine::Game>();
    engine::GameObject* managers = game->Scenes().Active().CreateObject("Managers");
    managers->AddComponent<SDKManager>();
    data = managers->AddComponent<DataManager>();
    AddComponents(*managers);
    ASSERT_TRUE(data->Init());
}

void ActivityFixture::Pass(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        // The clock moves before the frame, so each step already sees the new second.
        engine::Clock::AdvanceSeconds(1);
        game->Step(1.0);
    }
}

PlayerData& ActivityFixture::Player() const {
    return data->Player();
}

PlayerData ActivityFixture::StoredPlayer() const {
    // A separate store reads the preferences with the same key, so the result shows what was
    // saved, not what the running game holds in memory.
    PlayerStore store(engine::Prefs::Current(), nullptr, nullptr);
    EXPECT_TRUE(store.Init(kSaveKey));
    return store.Player();
}

PublicData ActivityFixture::StoredPublic() const {
    PlayerStore store(engine::Prefs::Current(), nullptr, nullptr);
    EXPECT_TRUE(store.Init(kSaveKey));
    return store.Public();
}

}  // namespace zeph
