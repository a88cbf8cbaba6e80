/*
 * Checks how ByteReader turns bytes into lines and lines into key-value pairs. The format cases go
 * through Read, which builds a fresh reader for each text; the other tests call the reader, its
 * static range decoder and FromResource directly.
 */
#include "config/ByteReader.h"

#include "engine/log/Log.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <map>

namespace zeph {
namespace {

using Dictionary = std::map<std::string, std::string>;

// Copies the result into an ordered map, so that a failed comparison prints its entries in a
// stable order.
Dictionary Read(std::string_view text) {
    ByteReader reader(text);
    const auto read = reader.ReadDictionary();
    return Dictionary(read.begin(), read.end());
}

TEST(ByteReaderTest, ParsesTheKeyValueFormat) {
    struct Case {
        const char* text;
        Dictionary expected;
    };
    // Only the first sign splits, and a doubled one counts once. A line with nothing after the
    // sign is dropped, but "a= " keeps an empty value. Slashes mark a comment only at the start of
    // a line: the tab before "//x=1" is removed first, while the space before "//y=2" makes that
    // line an entry.
    const Case cases[] = {
        {"title = Hello", {{"title", "Hello"}}},
        {"a=b=c", {{"a", "b=c"}}},
        {"a==b", {{"a", "b"}}},
        {"a=\n=b\nno sign here", {}},
        {"a= ", {{"a", ""}}},
        {"a=one\\ntwo", {{"a", "one\ntwo"}}},
        {"a=1\r\nb=2\r\n\r\n", {{"a", "1"}, {"b", "2"}}},
        {"\t//x=1\n //y=2", {{"//y", "2"}}},
        {"//comment=1\nk=v", {{"k", "v"}}},
        {"", {}},
        {"\r\n\n\r", {}},
        {"k=first\nk=second", {{"k", "second"}}},
        {"\xEF\xBB\xBFkey=v", {{"key", "v"}}},
        {"标题\u3000=\u3000你好", {{"标题", "你好"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.text), c.expected) << c.text;
    }
}

TEST(ByteReaderTest, ReadLineSkipsControlBytesAndStopsAtTheEnd) {
    // The tab and the 0x01 byte vanish but spaces stay, and the empty line between the first two
    // texts is not returned.
    ByteReader reader(std::string_view("\t\x01 one\r\n\n  two  \nthree"));
    EXPECT_TRUE(reader.CanRead());
    EXPECT_EQ(reader.ReadLine(), " one");
    EXPECT_EQ(reader.ReadLine(), "  two  ");
    EXPECT_EQ(reader.ReadLine(), "three");
    EXPECT_FALSE(reader.CanRead());
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST(ByteReaderTest, ReaderWithoutBytesReadsNothing) {
    ByteReader none;
    EXPECT_FALSE(none.CanRead());
    EXPECT_EQ(none.ReadLine(), std::nullopt);
    EXPECT_TRUE(none.ReadDictionary().empty());
    ByteReader null(ByteReader::Buffer{});
    EXPECT_FALSE(null.CanRead());
    EXPECT_TRUE(null.ReadDictionary().empty());
}

TEST(ByteReaderTest, SharesTheCallersBytes) {
    const std::string text = "k=v";
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(text.begin(), text.end());
    ByteReader reader(bytes);
    // One owner is the test and the other the reader, which shows that the bytes were not copied.
    EXPECT_EQ(bytes.use_count(), 2);
    EXPECT_EQ(reader.ReadDictionary().at("k"), "v");
}

TEST(ByteReaderTest, StaticReadLineDecodesARangeClampedToTheBuffer) {
    const std::vector<std::uint8_t> bytes{'a', 'b', 0xE4, 0xB8, 0xAD, 'c'};
    // The arguments are a start and a length in bytes: 1 and 4 cover "b" and the three bytes of
    // one character. A range that cuts the character gives one replacement mark for each stray
    // byte, and a start past the end gives an empty text.
    EXPECT_EQ(ByteReader::ReadLine(bytes, 1, 4), "b中");
    EXPECT_EQ(ByteReader::ReadLine(bytes, 2, 2), "\uFFFD\uFFFD");
    EXPECT_EQ(ByteReader::ReadLine(bytes, 4, 100), "\uFFFDc");
    EXPECT_EQ(ByteReader::ReadLine(bytes, 100, 1), "");
}

TEST(ByteReaderTest, ReadsABuiltInResource) {
    const zeph_test::TempAssets assets;
    assets.Write("Config/zhhans.txt", "\xEF\xBB\xBF// texts\nok = 确定\n");
    ByteReader reader = ByteReader::FromResource("Config/zhhans.txt");
    EXPECT_EQ(reader.ReadDictionary(),
              (std::unordered_map<std::string, std::string>{{"ok", "确定"}}));

    engine::LogCapture log;
    // A missing resource is a warning and gives a reader with nothing to read, not an exception.
    ByteReader missing = ByteReader::FromResource("Config/none.txt");
    EXPECT_FALSE(missing.CanRead());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Config/none.txt"));
}

}  // namespace
}  // namespace zeph
