// A preference store that refuses writes (here a full disk: no file may grow) loses nothing the
// player did: the failed save is told once, tried again, and lands by itself once writing works.
#include "PlayerFixture.h"
#include "player/PlayerDataRecords.h"
#include "player/SaveStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>

namespace zeph {
namespace {

using engine::LogLevel;

// While it lives, no file of this process may grow or be written: writes fail as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = _limit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _limit{};
    void (*_signal)(int) = nullptr;
};

class PlayerSaveFailureTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        prefs = engine::Prefs::Open(_folder.Path() / "prefs.db");
        ASSERT_NE(prefs, nullptr);
    }

    // The player record stored now, read through a store of its own.
    PlayerData Stored() {
        auto loaded = SaveStore(*prefs, *SaveCodec::Create(kTestSaveKey))
                          .Load<PlayerData>(PlayerStore::kPlayerKey);
        EXPECT_EQ(loaded.status, SaveStore::Status::Loaded) << loaded.error;
        return loaded.record;
    }

    zeph_test::TempFolder _folder;
};

TEST_F(PlayerSaveFailureTest, AFailedSaveIsToldOnceRetriedAndLandsWhenWritingWorksAgain) {
    auto store = OpenStore();
    store->Player().Money = 100;
    ASSERT_TRUE(store->SavePlayerData());
    ASSERT_TRUE(windows.tips.empty());
    {
        const FullDisk full;
        store->Player().Money = 200;
        EXPECT_FALSE(store->SavePlayerData());
        store->Player().Money = 300;
        EXPECT_FALSE(store->SavePlayerData());
        store->Update(PlayerStore::kSaveRetrySeconds);  // a retry that fails as well
        EXPECT_TRUE(store->SavePending());
        EXPECT_EQ(windows.tips, std::vector<std::string>{std::string(PlayerStore::kSaveFailedKey)})
            << "told once, not at every failed save";
    }
    EXPECT_EQ(Stored().Money, 100) << "the earlier record stays whole";

    store->Update(PlayerStore::kSaveRetrySeconds / 2);
    EXPECT_TRUE(store->SavePending()) << "tried again only every few seconds";
    store->Update(PlayerStore::kSaveRetrySeconds / 2);
    EXPECT_FALSE(store->SavePending());
    EXPECT_EQ(Stored().Money, 300) << "the retry saved the newest record without another save";

    // A later outage is a new one and is told again.
    {
        const FullDisk full;
        EXPECT_FALSE(store->SavePublicData());
    }
    EXPECT_EQ(windows.tips.size(), 2u);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "get error while save playerdata"));
}

TEST_F(PlayerSaveFailureTest, WithoutATipViewTheNextFailedTryTells) {
    auto store = OpenStore();
    const FullDisk full;
    windows.tipsShown = false;  // the start scene shows no floating tips
    EXPECT_FALSE(store->SavePlayerData());
    windows.tipsShown = true;
    EXPECT_TRUE(windows.tips.empty());
    store->Update(PlayerStore::kSaveRetrySeconds);
    EXPECT_EQ(windows.tips.size(), 1u);
    store->Update(PlayerStore::kSaveRetrySeconds);
    EXPECT_EQ(windows.tips.size(), 1u);
}

}  // namespace
}  // namespace zeph
