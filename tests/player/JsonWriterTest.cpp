#include "engine/json/JsonWriter.h"
#include "player/PlayerDataRecords.h"
#include "player/PublicData.h"
#include "player/TechonologyItemData.h"

#include <gtest/gtest.h>

#include <limits>

namespace zeph {
namespace {

// The direct writer must give the very text of the JSON tree's dump: stored records are compared
// and re-read by it.
TEST(JsonWriterTest, WritesExactlyTheDumpOfTheRecord) {
    PlayerData player;
    player.NickName = "游客 \"quoted\" \\ back\nline\t\x01";
    player.Money = std::numeric_limits<std::int64_t>::min();
    player.Energy = -7;
    player.TodayOnlineTime = 1e300;
    player.TotalOnlineTime = 0.1;
    player.FlyRedPocketTime = std::numeric_limits<double>::quiet_NaN();
    player.DailyFLBtnCountDown = -0.0F;
    player.RedRecordList = {{"2026-03-10", 0.39F, 3}, {"", -1e30F, 10}, {"x", 100.0F, 6}};
    player.ItemDatas = {{4, {4, ItemType::Box, 0, 0}}};
    player.AddressList = {"", "13800000000", "北京市"};
    player.BossRedPocketList = {1, -2};
    PublicData publicData;
    publicData.BonusData.BonusPlayerInfos = {{"小红", "icon_head_4", "10:00"}};

    EXPECT_EQ(engine::JsonWriter::Write(player), engine::RecordToText(player));
    EXPECT_EQ(engine::JsonWriter::Write(PlayerData{}), engine::RecordToText(PlayerData{}));
    EXPECT_EQ(engine::JsonWriter::Write(publicData), engine::RecordToText(publicData));
}

// Whole numbers take a short way of their own; around its limits (sign, zero, 1e15, the end of
// exact integers) the text must stay the dump's.
TEST(JsonWriterTest, WritesEveryKindOfNumberAsTheDumpDoes) {
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -5.0,
                             100.0,
                             1773144000.0,
                             999999999999999.0,
                             -999999999999999.0,
                             1e15,
                             -1e15,
                             1e16,
                             9007199254740993.0,
                             1e300,
                             0.5,
                             -0.3,
                             1773144000.5,
                             1e-7,
                             static_cast<double>(0.39F),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::infinity()};
    for (double value : values) {
        const TechonologyItemData item{1, 2, 3, value};
        EXPECT_EQ(engine::JsonWriter::Write(item), engine::RecordToText(item)) << value;
    }
    // Integers below 1000 are written digit by digit: the limits of each length, and beyond.
    const std::int32_t integers[] = {0,
                                     1,
                                     9,
                                     10,
                                     99,
                                     100,
                                     999,
                                     1000,
                                     1001,
                                     -1,
                                     -999,
                                     -1000,
                                     std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t value : integers) {
        const TechonologyItemData item{value, value, value, 0.5};
        EXPECT_EQ(engine::JsonWriter::Write(item), engine::RecordToText(item)) << value;
    }
    const std::vector<std::int64_t> wide = {0,
                                            7,
                                            999,
                                            1000,
                                            std::numeric_limits<std::int64_t>::max(),
                                            std::numeric_limits<std::int64_t>::min()};
    EXPECT_EQ(engine::JsonWriter::Write(wide), engine::Json(wide).dump());
}

// Texts are checked eight bytes at a time: a character to escape (or one outside ASCII) must be
// found wherever it stands in the word or the tail, and the bytes around the limits of the
// printable range must not be taken for one.
TEST(JsonWriterTest, WritesTextsAsTheDumpDoesWhereverACharacterToEscapeStands) {
    const std::string pieces[] = {
        std::string(1, '\0'), "\x1f",        " ", "!", "\"", "\\", "~", "\x7f",
        "\xc3\xa9",           "\xe5\x8c\x97"};
    for (const std::string& piece : pieces) {
        for (std::size_t at = 0; at <= 17; ++at) {
            RedPocketRecord record{std::string(at, 'a') + piece + std::string(17 - at, 'b'), 1, 2};
            EXPECT_EQ(engine::JsonWriter::Write(record), engine::RecordToText(record))
                << "piece " << static_cast<int>(static_cast<unsigned char>(piece[0])) << " at "
                << at;
        }
    }
}

TEST(JsonWriterTest, ReusesTheGivenBufferAndRefusesTextsThatAreNotUtf8) {
    std::string buffer = "left over";
    RedPocketRecord record{"2026-03-10", 5, 6};
    engine::JsonWriter::Write(record, buffer);
    EXPECT_EQ(buffer, R"({"Time":"2026-03-10","Rmb":5.0,"RedPocketType":6})");

    record.Time = "\xff";
    EXPECT_THROW(engine::JsonWriter::Write(record), engine::JsonError);
}

// A writer with a cache copies the text of the leading entries of long lists that did not change:
// after every kind of change to them the text must be exactly that of a fresh write.
TEST(JsonWriterTest, WritesWithTheListCacheExactlyTheFreshText) {
    PlayerData player;
    for (int i = 0; i < 200; ++i) {
        player.RedRecordList.push_back({"2026-03-10", static_cast<float>(i) + 0.25F, i % 7});
        player.WithDrawData->WithDrawRecordList.push_back({"2026-03-09", -0.3F, 10});
    }
    std::vector<RedPocketRecord>& log = player.RedRecordList;
    const struct {
        const char* change;
        void (*apply)(PlayerData&);
    } changes[] = {
        {"unchanged", [](PlayerData&) {}},
        {"appended",
         [](PlayerData& p) {
             p.RedRecordList.push_back({"2026-03-11", 7, 6});
         }},
        {"trimmed at the front",
         [](PlayerData& p) {
             p.RedRecordList.erase(p.RedRecordList.begin(), p.RedRecordList.begin() + 30);
         }},
        {"changed in the middle", [](PlayerData& p) { p.RedRecordList[90].Time = "2026-04-01"; }},
        {"a text to escape", [](PlayerData& p) { p.RedRecordList[91].Time = "北京\\"; }},
        {"NaN amount",
         [](PlayerData& p) { p.RedRecordList[40].Rmb = std::numeric_limits<float>::quiet_NaN(); }},
        {"NaN kept, one appended",
         [](PlayerData& p) {
             p.RedRecordList.push_back({"2026-03-12", -1, 10});
         }},
        {"the other list changed",
         [](PlayerData& p) { p.WithDrawData->WithDrawRecordList[150].RedPocketType = 11; }},
        {"cut below the least length", [](PlayerData& p) { p.RedRecordList.resize(10); }},
        {"grown back",
         [](PlayerData& p) {
             p.RedRecordList.resize(300, {"x", 1, 2});
         }},
        {"emptied", [](PlayerData& p) { p.RedRecordList.clear(); }},
        {"refilled",
         [](PlayerData& p) {
             p.RedRecordList.resize(100, {"y", 3, 4});
         }},
    };
    engine::JsonListCache cache;
    std::string text;
    for (const auto& c : changes) {
        c.apply(player);
        engine::JsonWriter::Write(player, text, cache);
        EXPECT_EQ(text, engine::RecordToText(player)) << c.change;
    }

    // A write that fails half-way leaves nothing wrong behind, also when the entry it failed on
    // gets back the value the cache saw.
    const RedPocketRecord before = log[60];
    log[60].Time = "\xff";
    EXPECT_THROW(engine::JsonWriter::Write(player, text, cache), engine::JsonError);
    log[60] = before;
    engine::JsonWriter::Write(player, text, cache);
    EXPECT_EQ(text, engine::RecordToText(player));
}

}  // namespace
}  // namespace zeph
