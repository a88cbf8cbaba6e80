#include "engine/json/JsonWriter.h"
#include "player/PlayerData.h"
#include "player/PublicData.h"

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

}  // namespace
}  // namespace zeph
