/*
 * Checks that engine::Boxed behaves as a value rather than a shared pointer, and that JSON writing
 * and reading see through the box. The JSON test fills a directly held record and a boxed one with
 * the same values, so the text of the first is the expected text of the second. That text is then
 * read back, and input of the wrong range or shape must give no record.
 */
#include "engine/json/Boxed.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Item {
    std::int32_t Level = 0;
    std::string Name;
    ZEPH_RECORD(Item, Level, Name)
};

// The same fields held directly and in boxes.
struct Plain {
    std::int32_t Id = 0;
    Item Inner;
    std::vector<Item> List;
    ZEPH_RECORD(Plain, Id, Inner, List)
};
// Member names and their order have to match Plain, since the test compares the two JSON texts
// character by character.
struct Boxes {
    std::int32_t Id = 0;
    engine::Boxed<Item> Inner;
    engine::Boxed<std::vector<Item>> List;
    ZEPH_RECORD(Boxes, Id, Inner, List)
};

}  // namespace

TEST(BoxedTest, ACopyHoldsAValueOfItsOwn) {
    engine::Boxed<Item> first;
    EXPECT_EQ(first->Level, 0) << "a new box holds a zero value";
    first->Level = 3;
    engine::Boxed<Item> copy = first;
    copy->Level = 4;
    EXPECT_EQ(first->Level, 3);
    // Assigns to a box that already holds 3; first must stay at 4 when copy goes on to 5.
    first = copy;
    copy->Level = 5;
    EXPECT_EQ(first->Level, 4);
    engine::Boxed<Item> moved = std::move(copy);
    EXPECT_EQ(moved->Level, 5);
    copy = first;
    EXPECT_EQ(copy->Level, 4) << "a moved-from box takes a value again";
}

TEST(BoxedTest, ABoxIsWrittenAndReadAsTheValueItHolds) {
    Plain plain;
    plain.Id = 7;
    plain.Inner.Level = 2;
    plain.Inner.Name = "a\"b";
    plain.List = {{1, "x"}, {9, "猫"}};
    Boxes boxes;
    boxes.Id = plain.Id;
    *boxes.Inner = plain.Inner;
    *boxes.List = plain.List;
    const std::string text = engine::RecordToText(plain);
    EXPECT_EQ(engine::RecordToText(boxes), text);
    EXPECT_EQ(engine::JsonWriter::Write(boxes), text);

    const std::optional<Boxes> back = engine::ParseRecord<Boxes>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Inner->Name, "a\"b");
    ASSERT_EQ(back->List->size(), 2u);
    EXPECT_EQ((*back->List)[1].Level, 9);

    const std::optional<Boxes> partial = engine::ParseRecord<Boxes>(R"({"Inner":{"Name":"n"}})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->Inner->Level, 0) << "a missing member of the boxed value stays zero";
    EXPECT_TRUE(partial->List->empty());
    // 4294967296 is 2^32, which cut to 32 bits would be 0 and pass for a valid level.
    EXPECT_FALSE(engine::ParseRecord<Boxes>(R"({"Inner":{"Level":4294967296}})"))
        << "the boxed value's integers are range-checked";
    // One below the smallest 32-bit integer, this time inside a list element, so the check has to
    // reach through box and vector.
    EXPECT_FALSE(engine::ParseRecord<Boxes>(R"({"List":[{"Level":-2147483649}]})"));
    EXPECT_FALSE(engine::ParseRecord<Boxes>(R"({"Inner":[]})"));
}
