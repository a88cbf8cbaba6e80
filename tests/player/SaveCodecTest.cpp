#include "PlayerFixture.h"
#include "player/PlayerDataRecords.h"
#include "player/SaveCodec.h"
#include "player/SaveStore.h"
#include "player/WithDrawData.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

// Stored texts computed independently (a command-line AES-256-ECB with PKCS#7 and Base64) with
// the test key.
TEST(SaveCodecTest, EncryptsAsAes256EcbWithPkcs7InBase64) {
    const std::optional<SaveCodec> codec = SaveCodec::Create(kTestSaveKey);
    ASSERT_TRUE(codec);
    struct Case {
        const char* plain;
        const char* stored;
    };
    const Case cases[] = {
        {R"({"Money":1})", "RDu5pRW3fqdtWLptyjlEBg=="},
        {"", "nIhreGMnOMn/0kCT/PMPFA=="},
        {"0123456789abcdef", "1vc+8kyeF4kDG7ZI+Jcj5pyIa3hjJzjJ/9JAk/zzDxQ="},
    };
    std::string stored(100, 'x');  // a reused buffer with something left in it
    for (const Case& c : cases) {
        EXPECT_EQ(codec->Encrypt(c.plain), c.stored);
        EXPECT_EQ(codec->Decrypt(c.stored).plain, c.plain);
        ASSERT_TRUE(codec->Encrypt(c.plain, stored));
        EXPECT_EQ(stored, c.stored);
    }
}

// A text stored by earlier versions (computed the same independent way) still loads, and saving
// its record again gives the very same text, also when the store reuses its buffers.
TEST(SaveCodecTest, EarlierStoredTextsLoadAndSaveToTheSameText) {
    const std::string earlier =
        "KY5P4Bpps4Rg0GZpqgDy1vvlFnNtoXAMHTTdQIwjgI7nPljPeqRPSqIJbvrxI7Klhs3rrUMqpjqUTBX7V8Ia43ex"
        "woaGmsTJ1ghVS1KaNAZkiCISC0mAwPpOIJs4sCkdRQonx6zsC8DfwVzrQILJss1tSxtJly7wRuSU6ulGMJM+erEh"
        "u3Dso4QrrV+4bfEMle3pFXs/Is/P911zpegF5TTzaqEKz0aLaLHPvE68uzE=";
    auto prefs = engine::Prefs::InMemory();
    ASSERT_TRUE(prefs->SetString("Record", earlier));
    SaveStore store(*prefs, *SaveCodec::Create(kTestSaveKey));
    const SaveStore::Loaded<WithDrawData> loaded = store.Load<WithDrawData>("Record");
    ASSERT_EQ(loaded.status, SaveStore::Status::Loaded) << loaded.error;
    ASSERT_EQ(loaded.record.WithDrawRecordList.size(), 2U);
    EXPECT_EQ(loaded.record.WithDrawRecordList[0].Rmb, 100.0F);
    EXPECT_EQ(loaded.record.WithDrawRecordList[1].Rmb, -0.3F);

    std::string error;
    WithDrawData longer = loaded.record;
    longer.WithDrawRecordList.resize(50, {"2026-03-11", 0.5F, 3});
    ASSERT_TRUE(store.Save("Other", longer, error)) << error;
    ASSERT_TRUE(store.Save("Record", loaded.record, error)) << error;
    EXPECT_EQ(prefs->GetString("Record"), earlier);
}

// A store keeps, per key, what its last save wrote and writes and encrypts again only what
// changed: after each kind of change (a field before the log keeping or changing its length, the
// log appended, a failed save, a save under another key in between) the stored text must be
// exactly that of a fresh codec.
TEST(SaveCodecTest, ResavesStoreTheFreshTextAfterEveryChange) {
    const SaveCodec codec = *SaveCodec::Create(kTestSaveKey);
    auto prefs = engine::Prefs::InMemory();
    SaveStore store(*prefs, codec);
    PlayerData player;
    player.RedRecordList.assign(500, {"2026-03-10", 100, 6});
    PlayerData other;
    other.RedRecordList.assign(300, {"2026-01-01", 1, 2});
    const struct {
        const char* change;
        void (*apply)(PlayerData&);
        bool saves;
    } changes[] = {
        {"first", [](PlayerData&) {}, true},
        {"a number of the same length", [](PlayerData& p) { p.EndTime = 7; }, true},
        {"a longer number", [](PlayerData& p) { p.Money = 1'000'000; }, true},
        {"appended",
         [](PlayerData& p) {
             p.RedRecordList.push_back({"2026-03-11", 0.5F, 3});
         },
         true},
        {"not UTF-8", [](PlayerData& p) { p.NickName = "\xff"; }, false},
        {"mended", [](PlayerData& p) { p.NickName = "小红"; }, true},
        {"shortened", [](PlayerData& p) { p.RedRecordList.resize(70); }, true},
    };
    std::optional<std::string> expected;
    for (const auto& c : changes) {
        c.apply(player);
        std::string error;
        ASSERT_EQ(store.Save("Record", player, error), c.saves) << c.change << ": " << error;
        if (c.saves) {
            expected = codec.Encrypt(engine::RecordToText(player));
        }
        EXPECT_EQ(prefs->GetString("Record"), expected) << c.change;
        ASSERT_TRUE(store.Save("Other", other, error)) << error;
    }
}

TEST(SaveCodecTest, OnlyThirtyTwoAsciiDigitsMakeAKey) {
    const char* refused[] = {
        "",
        "7391058204631827594061823749506",
        "739105820463182759406182374950620",
        "7391058204631827594061823749506a",
        " 7391058204631827594061823749506",
        "\xd9\xa3"
        "391058204631827594061823749506",
    };
    for (const char* key : refused) {
        EXPECT_FALSE(SaveCodec::Create(key)) << key;
    }
    EXPECT_TRUE(SaveCodec::Create("00000000000000000000000000000000"));
}

TEST(SaveCodecTest, UnreadableTextsSayWhy) {
    const std::optional<SaveCodec> codec = SaveCodec::Create(kTestSaveKey);
    const std::optional<SaveCodec> other = SaveCodec::Create("11111111111111111111111111111111");
    struct Case {
        std::string stored;
        const char* reason;
    };
    const Case cases[] = {
        {"not base64!", "not Base64"},
        {"RDu5pRW3fqdtWLptyjlEB", "not Base64"},
        {"RDu5pRW3fqdtWLptyjlE", "does not decrypt"},
        {*other->Encrypt(R"({"Money":1})"), "does not decrypt"},
        {"RDu5pRW3fqdtWLpt", "does not decrypt"},
    };
    for (const Case& c : cases) {
        const SaveCodec::Decoded decoded = codec->Decrypt(c.stored);
        EXPECT_FALSE(decoded.plain) << c.stored;
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << decoded.error;
    }
}

}  // namespace
}  // namespace zeph
