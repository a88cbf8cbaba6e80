/*
 * Exercises the component that loads, times and saves the player records within a running game.
 * The fixture installs an in-memory preference store and a valid save key before it adds the
 * component, so cases start with no stored records. A case then calls Init, runs frames, and
 * checks the records, the stored keys or the captured log.
 */
#include "PlayerFixture.h"
#include "config/BuildSettings.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/PublicData.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using engine::LogLevel;

// A DataManager on an object of a running game, over the game's preference store.
class DataManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        BuildSettings settings;
        settings.saveKey = kTestSaveKey;
        BuildSettings::SetCurrent(settings);
        manager = game.Scenes().Active().CreateObject("Data")->AddComponent<DataManager>();
    }

    engine::Game game;
    DataManager* manager = nullptr;
};

TEST_F(DataManagerTest, InitLoadsTheRecordsOnceAndTheFrameAdvancesThem) {
    EXPECT_EQ(DataManager::Instance(), manager);
    EXPECT_EQ(manager->Store(), nullptr);
    // These frames run while the store is still null and must add no online time: ten more frames
    // would push the total below past its tolerance.
    game.RunFixed(10);

    ASSERT_TRUE(manager->Init());
    PlayerStore* store = manager->Store();
    EXPECT_TRUE(manager->Player().IsNewPlayer);
    EXPECT_EQ(manager->Public().BonusRandomSeed, 2020);
    EXPECT_TRUE(engine::Prefs::Current().HasKey(PlayerStore::kPlayerKey));
    EXPECT_TRUE(engine::Prefs::Current().HasKey(PlayerStore::kPublicKey));
    EXPECT_TRUE(manager->Init());
    // The second Init keeps the same store, so the pointer taken above stays usable.
    EXPECT_EQ(manager->Store(), store);

    store->ResetADCDTime();
    game.RunFixed(60);
    EXPECT_NEAR(manager->Player().TodayOnlineTime, 1.0, 1e-3);
    EXPECT_NEAR(manager->ADCDTimes(), 2.0F, 1e-3F);
    EXPECT_TRUE(manager->SavePlayerData());
    EXPECT_TRUE(manager->SavePublicData());
}

TEST_F(DataManagerTest, AnInvalidSaveKeyKeepsTheRecordsInMemory) {
    // Default settings replace the valid key from SetUp before Init sees it.
    BuildSettings::SetCurrent(BuildSettings{});
    EXPECT_FALSE(manager->SavePlayerData());
    EXPECT_FALSE(manager->Init());
    EXPECT_FALSE(manager->SavePlayerData());
    EXPECT_FALSE(engine::Prefs::Current().HasKey(PlayerStore::kPlayerKey));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "save key is not 32 decimal digits"));
}

TEST_F(DataManagerTest, WithoutAWindowManagerNoRewardWindowOpens) {
    ASSERT_TRUE(manager->Init());
    // Level 6 means boss level 5 was just cleared, so the amount is queued although no window can
    // offer it.
    manager->Player().GameLevel = 6;
    manager->Player().AddBossRedPocket();
    EXPECT_EQ(manager->Player().BossRedPocketList.size(), 1U);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "no window manager to open ui_getbossmoney"));
}

}  // namespace
}  // namespace zeph
