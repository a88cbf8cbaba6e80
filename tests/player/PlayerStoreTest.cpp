/*
 * Exercises PlayerStore from launch to save on a clock frozen at 2026-03-10 12:00:00, with
 * preferences held in memory. Typically a test writes a record straight into the preferences,
 * opens a store, which loads it and brings it up to date, and then checks the player in memory or
 * the record read back. Tuning values and stored records have to be in place before the store is
 * opened, because loading consumes them. The helpers encode and decode with the same test key but
 * through a SaveStore of their own, so they see what was really stored and not what the tested
 * store remembers.
 */
#include "PlayerFixture.h"
#include "engine/crypto/Crypto.h"
#include "player/PlayerDataRecords.h"
#include "player/PlayerFactory.h"
#include "player/PublicData.h"
#include "player/SaveStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <regex>

namespace zeph {
namespace {

using engine::LogLevel;

class PlayerStoreTest : public PlayerFixture {
protected:
    // Stores a record under a key as the game would.
    template <class T>
    void Store(std::string_view key, const T& record) {
        std::string error;
        // ASSERT_TRUE returns only from this helper, so after a failed save the calling test still
        // runs on, with the failure recorded.
        ASSERT_TRUE(SaveStore(*prefs, *SaveCodec::Create(kTestSaveKey)).Save(key, record, error))
            << error;
    }

    // The record stored under a key.
    template <class T>
    T Stored(std::string_view key) {
        auto loaded = SaveStore(*prefs, *SaveCodec::Create(kTestSaveKey)).Load<T>(key);
        // An EXPECT is needed here because gtest's ASSERT macros work only in functions returning
        // void. After a failed load the record is still returned, so later failures in the same
        // test may just follow from this one.
        EXPECT_EQ(loaded.status, SaveStore::Status::Loaded) << loaded.error;
        return loaded.record;
    }

    // A loaded-looking player record saved `secondsAgo` before now.
    PlayerData SavedPlayer(double secondsAgo = 0) {
        // Without a host the factory has nobody to register an id with, so host.registered stays
        // empty until the store under test acts.
        PlayerData player = PlayerFactory::CreatePlayerData(nullptr);
        player.IsNewPlayer = false;
        // A created player has 0 money, so 1234 shows that a record was loaded and not replaced.
        player.Money = 1234;
        // A negative secondsAgo puts the end time in the future, which is how the tests imitate a
        // clock that was set back.
        player.EndTime = engine::Clock::Now() -
                         static_cast<engine::Ticks>(secondsAgo * engine::Clock::kTicksPerSecond);
        return player;
    }

    // The backup key of the n-th unreadable text met at the frozen moment.
    static std::string BackupKey(std::string_view key, int n = 1) {
        // The clock stands still, so two backups of one key made in the same test get the same
        // tick count. The first name is the key, "_Backup_" and the ticks; the second adds "_2".
        std::string name = std::string(key) + "_Backup_" + std::to_string(engine::Clock::Now());
        return n == 1 ? name : name + "_" + std::to_string(n);
    }
};

TEST_F(PlayerStoreTest, FirstLaunchCreatesAndSavesANewPlayer) {
    // Far below the 64 characters a device id needs to serve as GUID, so this player gets a
    // generated one.
    host.deviceId = "short-id";
    auto store = OpenStore();
    const PlayerData& player = store->Player();

    EXPECT_TRUE(player.IsNewPlayer);
    EXPECT_EQ(player.PlayerLevel, 1);
    EXPECT_EQ(player.Level, 1);
    EXPECT_EQ(player.GameLevel, 1);
    EXPECT_EQ(player.TopGameLevel, 1);
    EXPECT_EQ(player.Exp, 0);
    EXPECT_EQ(player.Money, 0);
    EXPECT_EQ(player.Energy, 40);
    EXPECT_EQ(player.TodayEnergyCount, 50);
    EXPECT_TRUE(player.InGuide);
    EXPECT_EQ(player.GuideStep, 1);
    EXPECT_EQ(player.WinPhoneTurnCount, 10);
    EXPECT_EQ(player.PigLevel, 1);
    EXPECT_EQ(player.AddressList, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(player.LoginDateTime, "2026-03-10 12:00:00");
    EXPECT_EQ(player.AdCoin + player.AdConut + player.TotalADCount + player.DailyAdCoin, 0);
    // The patterns fix the ranges: an id from 100000000 to 999999999, a nickname number from 10000
    // to 99999 and a head icon from 1 to 15, with no leading zeros.
    EXPECT_TRUE(std::regex_match(player.Id, std::regex("[1-9][0-9]{8}")));
    EXPECT_TRUE(std::regex_match(player.NickName, std::regex("游客[1-9][0-9]{4}")));
    EXPECT_TRUE(std::regex_match(player.HeadName, std::regex("icon_head_([1-9]|1[0-5])")));

    // The test never saves by itself, so finding a record here proves that initialising wrote the
    // new player.
    const PlayerData stored = Stored<PlayerData>(PlayerStore::kPlayerKey);
    EXPECT_EQ(stored.GUID, player.GUID);
    EXPECT_EQ(stored.EndTime, engine::Clock::Now());
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(PlayerStoreTest, NewPlayerEnergyComesFromTheTuningTable) {
    // Replaces the whole table, and has to come before OpenStore because the new player is created
    // during initialisation.
    SetTuning({{"NewPlayerEnergy", "25"}, {"EnergyDailyCount", "7"}});
    auto store = OpenStore();
    EXPECT_EQ(store->Player().Energy, 25);
    EXPECT_EQ(store->Player().TodayEnergyCount, 7);
}

TEST_F(PlayerStoreTest, TheRegisteredGuidIsTheOneThePlayerKeeps) {
    const std::string longId(70, 'd');
    struct Case {
        std::string deviceId;
        bool fromDevice;
    };
    // The border is 64 characters: an id of 70 is cut to its first 64, one of exactly 64 is used
    // whole, and one of 63 is refused in favour of 32 hex digits.
    const Case cases[] = {
        {longId, true},
        {longId.substr(0, 64), true},
        {longId.substr(0, 63), false},
        {"", false},
    };
    for (const Case& c : cases) {
        host.deviceId = c.deviceId;
        // The host is shared by all cases, and the check below expects exactly one registration
        // per created player.
        host.registered.clear();
        const PlayerData player = PlayerFactory::CreatePlayerData(&host);
        if (c.fromDevice) {
            EXPECT_EQ(player.GUID, longId.substr(0, 64));
        } else {
            EXPECT_TRUE(std::regex_match(player.GUID, std::regex("[0-9a-f]{32}"))) << player.GUID;
        }
        // For the 70-character id this demands that the shortened GUID is registered, not the raw
        // device id; otherwise the host and the record would know the player by different ids.
        EXPECT_EQ(host.registered, std::vector<std::string>{player.GUID}) << c.deviceId;
    }
}

TEST_F(PlayerStoreTest, SaveThenLoadGivesBackEveryField) {
    PlayerData saved = SavedPlayer();
    saved.PlayerLevel = 3;
    saved.Exp = 17;
    // Too large for 32 bits, so a narrowing anywhere between record and text would show.
    saved.Money = 98'765'432'101LL;
    saved.TodayOnlineTime = 1234.5;
    saved.TotalOnlineTime = 987654.25;
    saved.DailyFLBtnCountDown = 12.5F;
    saved.WithDrawVideoDataList = {{1, 0.5F, false, 2}, {2, 1.0F, true, 0}};
    *saved.SevenGoalDatas = {false, "2026-03-08", 3, 40, {{1, 2, 4, 4, 1}}, {{7, 1}}};
    // The goal's row exists, so the launch's re-sync keeps the goal as it is.
    SetTable("SevenGoal", R"([{"day":1,"type":2,"maxProgress":4}])");
    saved.TaskData->Tasks = {{"task_merge_1", 9, true}};
    *saved.RouletteData = {4, 18, "2026-03-10"};
    *saved.OnlineRewardData = {321.75, 2};
    saved.LevelUpRewardData->RewardRecords = {2, 3};
    saved.ItemDatas = {{0, {0, ItemType::Item, 12, 0}}, {1, {1, ItemType::Lock, 0, 0}}};
    *saved.SignData = {"2026-03-08", {"2026-03-08", "2026-03-09"}, {5, 10}, 600.5};
    *saved.WithDrawData = {{{1, 2}}, {{"2026-03-09", -0.3F, 10}}};
    *saved.WinPhoneData = {"2026-03-09 10:00:00", 2, 7, 1, 2, 3, 4, 5, 6, 7, 8, 2, {{3, 1}}};
    *saved.TechData = {20520.0, {{4, 2, 1, 1773144000.5}}};
    saved.InGuide = false;
    saved.GuideStep = 4;
    saved.BindWeChat = true;
    saved.OpenId = "open-id";
    saved.UserId = "user-id";
    saved.PigLevel = 2;
    saved.PigExp = 5;
    saved.AdCoin = 6;
    saved.AdConut = 7;
    saved.FlyRedPocketDailyCount = 3;
    saved.BossRedPocketList = {150, 420};
    saved.RedRecordList = {{"2026-03-09", 300.0F, 6}};
    saved.AddressList = {"张三", "13800000000", "北京市"};
    Store(PlayerStore::kPlayerKey, saved);

    auto store = OpenStore();

    saved.IsNewPlayer = false;
    saved.EndTime = engine::Clock::Now();
    // Comparing the texts covers every member that gets stored. It also requires the launch to
    // leave this record alone: no time has passed, so no energy is due, and the login is today's,
    // so the daily refresh clears nothing.
    EXPECT_EQ(engine::RecordToText(store->Player()), engine::RecordToText(saved));
    // Registration belongs to creating a player; a loaded one keeps its GUID without telling the
    // host again.
    EXPECT_TRUE(host.registered.empty());
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(PlayerStoreTest, TheSameRecordAlwaysGivesTheSameStoredText) {
    const std::optional<SaveCodec> codec = SaveCodec::Create(kTestSaveKey);
    const std::string json = engine::RecordToText(SavedPlayer());
    // Holds only while encryption mixes in nothing random. Tests that compare stored texts
    // directly depend on it.
    EXPECT_EQ(codec->Encrypt(json), codec->Encrypt(json));
}

TEST_F(PlayerStoreTest, AnUnreadableStoredTextIsBackedUpLoggedAndReplaced) {
    const std::optional<SaveCodec> codec = SaveCodec::Create(kTestSaveKey);
    const std::optional<SaveCodec> otherCodec =
        SaveCodec::Create("11111111111111111111111111111111");
    // Built from defaults and not by the factory, whose random id and names would make the
    // truncated texts differ from run to run.
    PlayerData fixed;
    fixed.Money = 5000;
    fixed.NickName = "fixed";
    const std::string good = *codec->Encrypt(engine::RecordToText(fixed));
    const auto blocks = *engine::Crypto::Base64Decode(good);
    // 64 bytes are four whole AES blocks, so the length alone gives no error. The blocks decrypt
    // to the start of the JSON, whose last character is no valid PKCS#7 padding (a byte from 1 to
    // 16), and that makes decryption fail.
    const std::vector<std::uint8_t> firstBlocks(blocks.begin(), blocks.begin() + 64);
    struct Case {
        const char* name;
        std::string stored;
        const char* reason;
    };
    // The cases fail at successive stages: Base64, decryption, JSON parsing, the object check and
    // the member types. The truncated text is cut to a length one above a multiple of four, which
    // Base64 cannot have: 172 characters would give 86, rounded down to 84, plus 1, so 85.
    const Case cases[] = {
        {"bad Base64", "%%% not base64 %%%", "not Base64"},
        {"wrong key", *otherCodec->Encrypt(engine::RecordToText(SavedPlayer())), "decrypt"},
        {"bad JSON", *codec->Encrypt("{\"Money\": 12,"), "parse"},
        {"not an object", *codec->Encrypt("[1,2,3]"), "must be a JSON object"},
        {"wrong member type", *codec->Encrypt(R"({"Money":"lots"})"), "type must be number"},
        {"truncated text", good.substr(0, good.size() / 2 / 4 * 4 + 1), "not Base64"},
        {"truncated blocks", engine::Crypto::Base64Encode(firstBlocks), "decrypt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the clock frozen, a backup left by the previous case would already hold the first
        // backup name, and this case's text would land under the numbered one. The preferences
        // must be replaced before OpenStore, since the store works on the object it finds there.
        prefs = engine::Prefs::InMemory();
        log->Clear();
        host.registered.clear();
        ASSERT_TRUE(prefs->SetString(PlayerStore::kPlayerKey, c.stored));

        auto store = OpenStore();

        EXPECT_TRUE(log->Contains(LogLevel::Error, "get error while load playerdata : "));
        EXPECT_TRUE(log->Contains(LogLevel::Error, c.reason));
        EXPECT_TRUE(log->Contains(LogLevel::Error, BackupKey(PlayerStore::kPlayerKey)));
        // The backup is the stored text itself, byte for byte, so even a text that cannot be
        // decrypted is kept.
        EXPECT_EQ(prefs->GetString(BackupKey(PlayerStore::kPlayerKey)), c.stored);
        EXPECT_TRUE(store->Player().IsNewPlayer);
        EXPECT_EQ(store->Player().Money, 0);
        // The replacement is also written back under the player key, so the next launch finds a
        // readable record.
        EXPECT_EQ(Stored<PlayerData>(PlayerStore::kPlayerKey).GUID, store->Player().GUID);
        EXPECT_EQ(host.registered, std::vector<std::string>{store->Player().GUID});
    }
}

TEST_F(PlayerStoreTest, EveryUnreadableTextKeepsABackupOfItsOwn) {
    ASSERT_TRUE(prefs->SetString(PlayerStore::kPlayerKey, "first broken text"));
    OpenStore();
    // The first launch has already put a new player under this key. Breaking it again at the same
    // frozen tick makes the two backup names collide, and the second must not overwrite the first.
    ASSERT_TRUE(prefs->SetString(PlayerStore::kPlayerKey, "second broken text"));
    OpenStore();
    EXPECT_EQ(prefs->GetString(BackupKey(PlayerStore::kPlayerKey, 1)), "first broken text");
    EXPECT_EQ(prefs->GetString(BackupKey(PlayerStore::kPlayerKey, 2)), "second broken text");
}

TEST_F(PlayerStoreTest, OfflineEnergyRegeneratesUpToTheCapAndCutsWhatIsAbove) {
    struct Case {
        int energy;
        double secondsAgo;
        int expected;
    };
    // At 1000 seconds three whole points are due, since 1000 / 300 is 3.33: 10 becomes 13, while
    // 99 would become 102 and stops at 100. The cut to the cap applies whenever time has not run
    // backwards, even if no point is due.
    const Case cases[] = {
        {10, 1000, 13},    // 1 000 s at 300 s a point
        {10, 299, 10},     // not a whole point yet
        {99, 1000, 100},   // filled to the cap
        {100, 1000, 100},  // at the cap
        {150, 1000, 100},  // above the cap from rewards: cut down to it
        {150, 299, 100},   // cut down even before a whole point is due
        {101, 1, 100},     // one above, one second away
        {10, -500, 10},    // clock set back
        {150, -500, 150},  // clock set back: nothing is counted, nothing is cut
        {10, 1e10, 100},   // very long absence
    };
    for (const Case& c : cases) {
        PlayerData saved = SavedPlayer(c.secondsAgo);
        saved.Energy = c.energy;
        Store(PlayerStore::kPlayerKey, saved);
        // The temporary store lives until the end of this statement, so reading Energy through the
        // returned reference is valid.
        EXPECT_EQ(OpenStore()->Player().Energy, c.expected)
            << c.energy << " energy, " << c.secondsAgo << " s ago";
    }
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(PlayerStoreTest, StoredExtremesLoadAndAnEndTimeAtTheSmallestValueRegenerates) {
    PlayerData saved = SavedPlayer();
    // The distance from this value to the present does not fit a signed 64-bit integer. A plain
    // subtraction would overflow, and a wrapped negative result would look like a clock set back
    // and add no energy.
    saved.EndTime = std::numeric_limits<std::int64_t>::min();
    saved.Money = std::numeric_limits<std::int64_t>::max();
    saved.Energy = 10;
    saved.Exp = std::numeric_limits<std::int32_t>::max();
    saved.AdCoin = std::numeric_limits<std::int32_t>::max();
    saved.GameLevel = std::numeric_limits<std::int32_t>::min();
    Store(PlayerStore::kPlayerKey, saved);
    const std::unique_ptr<PlayerStore> store = OpenStore();
    const PlayerData& loaded = store->Player();
    EXPECT_EQ(loaded.Energy, 100) << "an absence as long as the ticks allow fills to the cap";
    EXPECT_EQ(loaded.Money, saved.Money);
    EXPECT_EQ(loaded.Exp, saved.Exp);
    EXPECT_EQ(loaded.AdCoin, saved.AdCoin);
    EXPECT_EQ(loaded.GameLevel, saved.GameLevel);
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(PlayerStoreTest, ABadEnergyTuningKeepsTheStoredRecord) {
    // In turn: a missing interval, a missing cap, an interval that is no number, and intervals of
    // zero and below, by which no elapsed time can sensibly be divided.
    const TuningValues cases[] = {
        {{"MaxEnergy", "100"}},
        {{"CreateEnergyTime", "300"}},
        {{"CreateEnergyTime", "five"}, {"MaxEnergy", "100"}},
        {{"CreateEnergyTime", "0"}, {"MaxEnergy", "100"}},
        {{"CreateEnergyTime", "-5"}, {"MaxEnergy", "100"}},
    };
    for (const TuningValues& tuning : cases) {
        SetTuning(tuning);
        log->Clear();
        // Long enough for three points under a valid tuning, so an energy still at 10 shows that
        // regeneration was skipped.
        PlayerData saved = SavedPlayer(1000);
        saved.Energy = 10;
        Store(PlayerStore::kPlayerKey, saved);

        auto store = OpenStore();

        EXPECT_FALSE(store->Player().IsNewPlayer);
        EXPECT_EQ(store->Player().Money, 1234);
        EXPECT_EQ(store->Player().Energy, 10);
        EXPECT_TRUE(log->Contains(LogLevel::Error, "configuration error"));
        // A tuning error must not be handled like an unreadable record, because that path would
        // replace the player's progress with a new player.
        EXPECT_FALSE(log->Contains(LogLevel::Error, "get error while load"));
        EXPECT_EQ(Stored<PlayerData>(PlayerStore::kPlayerKey).Money, 1234);
    }
}

TEST_F(PlayerStoreTest, LoadingRunsTheDailyRefresh) {
    // The two energy keys are repeated because SetTuning drops the old table, and loading without
    // them logs a configuration error.
    SetTuning({{"CreateEnergyTime", "300"}, {"MaxEnergy", "100"}, {"EnergyDailyCount", "30"}});
    struct Case {
        const char* login;
        bool newDay;
    };
    // What counts is the calendar date, not the hours passed: a login one second before midnight
    // is a new day, while a later date, as after a clock set back, is not. A text that gives no
    // real date, such as 30 February, counts as a new day.
    const Case cases[] = {
        {"2026-03-09 23:59:59", true},  {"2026-03-10 00:00:00", false},
        {"2026-03-11 08:00:00", false}, {"2025-12-31 12:00:00", true},
        {"not a date", true},           {"", true},
        {"2026-02-30 10:00:00", true},
    };
    for (const Case& c : cases) {
        PlayerData saved = SavedPlayer();
        saved.LoginDateTime = c.login;
        saved.WinPhoneTurnCount = 3;
        saved.TodayOnlineTime = 500;
        *saved.OnlineRewardData = {70, 2};
        saved.DailyAdCoin = 50;
        saved.TodayEnergyCount = 1;
        saved.FlyRedPocketDailyCount = 4;
        saved.FlyRedPocketTime = 88;
        Store(PlayerStore::kPlayerKey, saved);

        // Taken as a copy, because the temporary store is gone after this statement and a
        // reference would dangle.
        const PlayerData player = OpenStore()->Player();

        SCOPED_TRACE(c.login);
        // Checked outside the branch because this timer restarts at every load, whatever the day.
        EXPECT_EQ(player.FlyRedPocketTime, 0);
        if (c.newDay) {
            EXPECT_EQ(player.LoginDateTime, "2026-03-10 12:00:00");
            EXPECT_EQ(player.WinPhoneTurnCount, 10);
            EXPECT_EQ(player.TodayOnlineTime, 0);
            EXPECT_EQ(player.OnlineRewardData->OnlineTime, 0);
            EXPECT_EQ(player.OnlineRewardData->RewardedId, 0);
            EXPECT_EQ(player.DailyAdCoin, 0);
            EXPECT_EQ(player.TodayEnergyCount, 30);
            EXPECT_EQ(player.FlyRedPocketDailyCount, 0);
        } else {
            EXPECT_EQ(player.LoginDateTime, c.login);
            EXPECT_EQ(player.WinPhoneTurnCount, 3);
            EXPECT_EQ(player.TodayOnlineTime, 500);
            EXPECT_EQ(player.OnlineRewardData->RewardedId, 2);
            EXPECT_EQ(player.DailyAdCoin, 50);
            EXPECT_EQ(player.TodayEnergyCount, 1);
            EXPECT_EQ(player.FlyRedPocketDailyCount, 4);
        }
    }
}

TEST_F(PlayerStoreTest, FrameTimeAccumulatesPastDaysOfPlay) {
    PlayerData saved = SavedPlayer();
    // 432,000 seconds. A float of that size moves in steps of 1/32 second, so each frame of 1/60
    // would be rounded up to 0.03125 and 600 frames would add 18.75 seconds instead of 10. The
    // totals therefore need double precision.
    constexpr double kFiveDays = 5 * 86'400.0;
    saved.TotalOnlineTime = kFiveDays;
    saved.OnlineRewardData->OnlineTime = kFiveDays;
    saved.DailyFLBtnCountDown = 5;
    Store(PlayerStore::kPlayerKey, saved);
    auto store = OpenStore();

    for (int frame = 0; frame < 600; ++frame) {
        store->Update(1.0F / 60.0F);
    }

    const PlayerData& player = store->Player();
    EXPECT_NEAR(player.TotalOnlineTime, kFiveDays + 10, 1e-3);
    EXPECT_NEAR(player.OnlineRewardData->OnlineTime, kFiveDays + 10, 1e-3);
    EXPECT_NEAR(player.TodayOnlineTime, 10, 1e-3);
    EXPECT_NEAR(player.FlyRedPocketTime, 10, 1e-3);
    EXPECT_LE(player.DailyFLBtnCountDown, 0);
    // The countdown runs out after about 300 of the 600 frames and must then stand still. It may
    // pass zero by one frame at most, about 0.017 seconds.
    EXPECT_GT(player.DailyFLBtnCountDown, -0.02F);

    store->SavePlayerData();
    // Reads the raw JSON and not a loaded record, since loading would hide whether the number was
    // written with a fraction or as an integer.
    const std::string json = *store->Codec()->Decrypt(*prefs->GetString("Player_Zeph")).plain;
    EXPECT_TRUE(engine::Json::parse(json)["TotalOnlineTime"].is_number_float());
}

TEST_F(PlayerStoreTest, TheAdCoolDownRunsFromTheTuningValue) {
    auto store = OpenStore();
    store->ResetADCDTime();
    EXPECT_EQ(store->ADCDTimes(), 3);
    // The store is already open, so this shows that the reset reads the table afresh and does not
    // use a value kept from initialisation.
    SetTuning({{"ADCD", "5"}});
    store->ResetADCDTime();
    EXPECT_EQ(store->ADCDTimes(), 5);
    store->Update(2);
    EXPECT_EQ(store->ADCDTimes(), 3);
    store->Update(10);
    // The count is not held at zero: 3 less 10 gives -7, so code waiting for the end has to test
    // for zero or below.
    EXPECT_EQ(store->ADCDTimes(), -7);
}

TEST_F(PlayerStoreTest, VersionIsStoredOrAskedOfTheHost) {
    host.version = 7;
    auto store = OpenStore();
    EXPECT_EQ(store->Version(), 7);
    store->SetVersion(12);
    EXPECT_EQ(store->Version(), 12);
    EXPECT_EQ(prefs->GetInt(PlayerStore::kVersionKey), 12);
    // A stored value that is no number gives 0. The host, which would answer 7, is asked only
    // while the key is absent.
    prefs->SetString(PlayerStore::kVersionKey, "twelve");
    EXPECT_EQ(store->Version(), 0);
}

TEST_F(PlayerStoreTest, SyncAdCountTakesTheServerValuesAndSaves) {
    auto store = OpenStore();
    store->SyncAdCount(17, 240);
    // Read from the preferences with no save call in the test, so SyncAdCount has to store the
    // values itself.
    const PlayerData stored = Stored<PlayerData>(PlayerStore::kPlayerKey);
    EXPECT_EQ(stored.AdCoin, 17);
    EXPECT_EQ(stored.TotalADCount, 240);
}

TEST_F(PlayerStoreTest, AnInvalidSaveKeyNeitherReadsNorOverwritesStoredRecords) {
    Store(PlayerStore::kPlayerKey, SavedPlayer());
    const std::optional<std::string> before = prefs->GetString(PlayerStore::kPlayerKey);
    // Besides the empty key: one too short, one of the right length ending in a letter, and one
    // with a digit too many.
    for (const char* key :
         {"", "1234", "7391058204631827594061823749506x", "739105820463182759406182374950621"}) {
        log->Clear();
        // OpenStore would initialise with the valid test key, so the store is made bare and given
        // the bad key by hand.
        auto store = MakeStore();
        EXPECT_FALSE(store->Init(key));
        EXPECT_TRUE(log->Contains(LogLevel::Error, "save key is not 32 decimal digits"));
        // After a refused key the store holds only a player that was never loaded. Saving it would
        // destroy a record the right key can still read.
        EXPECT_FALSE(store->SavePlayerData());
        EXPECT_FALSE(store->SavePublicData());
        EXPECT_EQ(prefs->GetString(PlayerStore::kPlayerKey), before);
        EXPECT_FALSE(prefs->HasKey(PlayerStore::kPublicKey));
        EXPECT_TRUE(host.registered.empty());
    }
}

TEST_F(PlayerStoreTest, ThePublicRecordIsCreatedLoadedAndBackedUp) {
    auto fresh = OpenStore();
    EXPECT_EQ(fresh->Public().BonusRandomSeed, 2020);
    EXPECT_EQ(Stored<PublicData>(PlayerStore::kPublicKey).BonusRandomSeed, 2020);

    PublicData saved;
    saved.BonusRobotKeyList = {{"r1", "小明", "icon_head_3", 12, "p"}};
    saved.TimerMap = {"a", "b"};
    saved.BonusData = {1.5F, 20.25F, 0.5F, 3, 1, 2, {{"小红", "icon_head_4", "10:00"}}};
    saved.BonusRandomSeed = 99;
    Store(PlayerStore::kPublicKey, saved);
    // The public record goes through launch unchanged, so its text must match exactly.
    EXPECT_EQ(engine::RecordToText(OpenStore()->Public()), engine::RecordToText(saved));

    ASSERT_TRUE(prefs->SetString(PlayerStore::kPublicKey, "broken"));
    auto store = OpenStore();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "get error while load publicdata : "));
    // The name carries the record's own key, so a player backup made at the same tick could not
    // clash with it.
    EXPECT_EQ(prefs->GetString(BackupKey(PlayerStore::kPublicKey)), "broken");
    EXPECT_EQ(store->Public().BonusRandomSeed, 2020);
}

TEST_F(PlayerStoreTest, TheMoneyLogKeepsEveryEntry) {
    auto store = OpenStore();
    for (int gain = 0; gain < 10'000; ++gain) {
        // The gains run from 100 to 499 and then repeat, so equal entries occur many times and
        // must not be merged.
        store->Player().AddMoney(100 + gain % 400, EGetMoneyType::Board);
    }
    ASSERT_TRUE(store->SavePlayerData());
    const std::size_t bytes = prefs->GetString(PlayerStore::kPlayerKey)->size();
    // The size is only reported, in the test results and on the console; no limit is checked.
    RecordProperty("StoredBytesAfter10000Gains", static_cast<int>(bytes));
    std::cout << "stored record after 10 000 logged gains: " << bytes << " bytes\n";

    // Counted in a newly opened store, so neither saving nor loading may trim the log.
    EXPECT_EQ(OpenStore()->Player().RedRecordList.size(), 10'000U);
}

}  // namespace
}  // namespace zeph
