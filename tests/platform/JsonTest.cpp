/*
 * Tests the conversion between C++ records and JSON text. ZEPH_RECORD names the fields of a
 * struct, RecordToText writes them in that order, and ParseRecord builds a record from text or
 * returns an empty optional, with an overload that also gives an error text. The cases fix how
 * lenient parsing is: unknown, missing and null members are accepted, but a wrong type, an integer
 * out of range or trailing text rejects the whole record.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

// The underlying type is int, which sets the range that a number in the text has to fit.
enum class Kind { None = 0, Hero = 1, RedBag = 5 };

struct Item {
    int Level = 0;
    Kind Type = Kind::None;
    ZEPH_RECORD(Item, Level, Type)
};

// Mixes the field types a record can hold, with a nested record both as a single field and in a
// list.
struct Record {
    std::string Name;
    std::int64_t Money = 0;
    bool Flag = false;
    float Ratio = 0;
    Item First;
    std::vector<Item> Items;
    std::vector<int> Amounts;
    ZEPH_RECORD(Record, Name, Money, Flag, Ratio, First, Items, Amounts)
};

// Integers held in containers.
struct Lists {
    std::vector<std::int32_t> Amounts;
    std::vector<Kind> Kinds;
    std::vector<Item> Items;
    std::map<std::string, std::int32_t> Counts;
    ZEPH_RECORD(Lists, Amounts, Kinds, Items, Counts)
};

}  // namespace

TEST(JsonTest, MembersAreWrittenInDeclarationOrderWithNestedRecordsAndEnumsAsNumbers) {
    Record record;
    record.Name = "游客12345";
    // This is 2^53 + 1, so a writer that went through double would print 9007199254740992.
    record.Money = 9'007'199'254'740'993;  // not representable as a double
    record.Flag = true;
    // One half is exact in binary, so the expected text needs no rounding.
    record.Ratio = 0.5f;
    record.First = {3, Kind::RedBag};
    record.Items = {{1, Kind::Hero}, {2, Kind::None}};
    record.Amounts = {10, 20};
    EXPECT_EQ(engine::RecordToText(record),
              "{\"Name\":\"游客12345\",\"Money\":9007199254740993,\"Flag\":true,\"Ratio\":0.5,"
              "\"First\":{\"Level\":3,\"Type\":5},"
              "\"Items\":[{\"Level\":1,\"Type\":1},{\"Level\":2,\"Type\":0}],"
              "\"Amounts\":[10,20]}");
}

TEST(JsonTest, RecordsRoundTripIncludingSixtyFourBitExtremes) {
    // The two ends of the range fail first if a value passes through double or loses its sign.
    const std::int64_t extremes[] = {INT64_MIN, -1, 0, INT64_MAX};
    for (const std::int64_t money : extremes) {
        Record record;
        record.Money = money;
        record.Items = {{72, Kind::Hero}};
        const auto back = engine::ParseRecord<Record>(engine::RecordToText(record));
        ASSERT_TRUE(back.has_value()) << money;
        EXPECT_EQ(back->Money, money);
        ASSERT_EQ(back->Items.size(), 1u);
        EXPECT_EQ(back->Items[0].Level, 72);
        EXPECT_EQ(back->Items[0].Type, Kind::Hero);
    }
}

TEST(JsonTest, UnknownMembersAreIgnoredAndMissingOrNullMembersStayZero) {
    // First is given without Level, which shows that the defaults also hold inside a nested
    // record, and the extra member there is skipped as well.
    const auto record = engine::ParseRecord<Record>(
        R"({"Unknown":{"deep":[1,2]},"Money":42,"Name":null,"First":{"Type":1,"Extra":true}})");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Money, 42);
    EXPECT_EQ(record->Name, "");
    EXPECT_FALSE(record->Flag);
    EXPECT_EQ(record->First.Level, 0);
    EXPECT_EQ(record->First.Type, Kind::Hero);
    EXPECT_TRUE(record->Items.empty());
}

TEST(JsonTest, TextsThatDoNotFitTheRecordAreErrors) {
    // No conversion between types is attempted: the string "42" is not a number and 1 is not a
    // flag. An error deep inside, such as the Level of a list item, fails the whole record, as
    // does text after a complete object.
    const char* cases[] = {
        "",
        "not json",
        "[]",
        "42",
        R"({"Money":"42"})",
        R"({"Name":5})",
        R"({"Flag":1})",
        R"({"First":[]})",
        R"({"Items":{}})",
        R"({"Items":[{"Level":"high"}]})",
        R"({"Amounts":[1,"2"]})",
        R"({"Money":1})"
        "trailing",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(engine::ParseRecord<Record>(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonTest, NumbersOutsideAnIntegerFieldsRangeAreErrors) {
    // The range is checked before narrowing. 4294967297 is 2^32 + 1 and 8589934593 is 2^33 + 1, so
    // keeping just the low 32 bits would turn both into a plausible 1. A fraction is cut off
    // first, which is why 2147483647.5 still fits.
    const struct {
        const char* text;
        bool fits;
    } cases[] = {
        {R"({"Level":2147483647})", true},    {R"({"Level":-2147483648})", true},
        {R"({"Level":2147483648})", false},   {R"({"Level":-2147483649})", false},
        {R"({"Level":4294967297})", false},   {R"({"Level":1e20})", false},
        {R"({"Level":-1e20})", false},        {R"({"Level":2147483647.5})", true},
        {R"({"Level":2147483648.0})", false}, {R"({"Type":5})", true},
        {R"({"Type":1e30})", false},          {R"({"Type":8589934593})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ParseRecord<Item>(c.text).has_value(), c.fits) << c.text;
    }
    // The fraction is dropped towards zero; rounding down would give -8.
    EXPECT_EQ(engine::ParseRecord<Item>(R"({"Level":-7.9})")->Level, -7);
    EXPECT_EQ(engine::ParseRecord<Record>(R"({"Money":-9223372036854775808})")->Money, INT64_MIN);
    // This is 2^63, one more than INT64_MAX. The next text, 9.3e18, exceeds the limit of about
    // 9.22e18 in exponent form.
    EXPECT_FALSE(engine::ParseRecord<Record>(R"({"Money":9223372036854775808})").has_value());
    EXPECT_FALSE(engine::ParseRecord<Record>(R"({"Money":9.3e18})").has_value());
}

TEST(JsonTest, NumbersInListsAndMapsAreCheckedLikeSingleFields) {
    // One bad element rejects the whole text. 4294967296 is 2^32, whose low 32 bits are 0, so a
    // missing check would store 0 unnoticed. The last two cases swap the container shapes: a map
    // does not accept an array of pairs, nor a list an object.
    const struct {
        const char* text;
        bool fits;
    } cases[] = {
        {R"({"Amounts":[1,-2147483648,2147483647]})", true},
        {R"({"Amounts":[1e87]})", false},
        {R"({"Amounts":[0,2147483648]})", false},
        {R"({"Amounts":[-1e20]})", false},
        {R"({"Kinds":[5]})", true},
        {R"({"Kinds":[1e30]})", false},
        {R"({"Items":[{"Level":1},{"Level":3e21}]})", false},
        {R"({"Counts":{"a":7,"b":-7}})", true},
        {R"({"Counts":{"a":4294967296}})", false},
        {R"({"Counts":[["a",1]]})", false},
        {R"({"Amounts":{"a":1}})", false},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(engine::ParseRecord<Lists>(c.text, error).has_value(), c.fits) << c.text;
        if (!c.fits) {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
    // Kinds and Items are left out here, which does not stop the other containers from being read.
    const auto read = engine::ParseRecord<Lists>(R"({"Amounts":[3,-4],"Counts":{"x":9}})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Amounts, (std::vector<std::int32_t>{3, -4}));
    EXPECT_EQ(read->Counts, (std::map<std::string, std::int32_t>{{"x", 9}}));
}
