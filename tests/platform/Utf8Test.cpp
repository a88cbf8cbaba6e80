/*
 * Checks UTF-8 handling from single characters up to whole texts: decoding, replacing bad bytes,
 * trimming, skipping a byte order mark, and counting or cutting by characters. Byte lengths and
 * character counts are kept apart throughout, with texts that mix one to four byte characters.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8Test, DecodesEachLengthAndRejectsMalformedSequences) {
    // Every failure gives U+FFFD with length 1, so a caller can step over one byte and try again.
    struct Case {
        std::string text;
        char32_t codePoint;
        std::size_t length;
        bool valid;
    };
    // The last literal is split because a hex escape takes in all hex digits that follow: "\xE4A"
    // would be a single escape.
    const Case cases[] = {
        {"A", U'A', 1, true},
        {"\xC3\xA9", U'\u00E9', 2, true},
        {"\xE4\xB8\xAD", U'\u4E2D', 3, true},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
        {"\xE4\xB8", 0xFFFD, 1, false},          // cut short at the end of the text
        {"\xC0\xAF", 0xFFFD, 1, false},          // overlong form of '/'
        {"\xED\xA0\x80", 0xFFFD, 1, false},      // encoded surrogate
        {"\xF4\x90\x80\x80", 0xFFFD, 1, false},  // above U+10FFFF
        {"\x80", 0xFFFD, 1, false},              // stray continuation byte
        {"\xE4"
         "A"
         "\xAD",
         0xFFFD, 1, false},  // continuation missing
    };
    for (const Case& c : cases) {
        const Utf8::Char decoded = Utf8::Decode(c.text, 0);
        EXPECT_EQ(decoded.codePoint, c.codePoint) << c.text;
        EXPECT_EQ(decoded.length, c.length) << c.text;
        EXPECT_EQ(decoded.valid, c.valid) << c.text;
    }
    // Length 0 marks the end of the text, so a loop that advances by the length must stop there
    // itself.
    EXPECT_EQ(Utf8::Decode("abc", 3).length, 0u);
}

TEST(Utf8Test, SanitizeKeepsValidTextAndReplacesEachBadByte) {
    EXPECT_EQ(Utf8::Sanitize("中文 ok"), "中文 ok");
    // The cut-off sequence at the end becomes two replacement characters, one for each of its
    // bytes.
    EXPECT_EQ(Utf8::Sanitize("a\xFF"
                             "b\xE4\xB8"),
              "a\uFFFDb\uFFFD\uFFFD");
}

TEST(Utf8Test, TrimRemovesUnicodeWhiteSpaceAtBothEndsOnly) {
    EXPECT_EQ(Utf8::Trim("  \t key \r\n"), "key");
    // U+3000 takes three bytes, so trimming has to recognise whole characters at both ends.
    EXPECT_EQ(Utf8::Trim("\u3000全角\u3000"), "全角");
    EXPECT_EQ(Utf8::Trim(" a b "), "a b");
    EXPECT_EQ(Utf8::Trim("   "), "");
    EXPECT_EQ(Utf8::Trim("中"), "中");
}

TEST(Utf8Test, SkipBomDropsOnlyALeadingMark) {
    EXPECT_EQ(Utf8::SkipBom("\xEF\xBB\xBF[1]"), "[1]");
    EXPECT_EQ(Utf8::SkipBom("[1]\xEF\xBB\xBF"), "[1]\xEF\xBB\xBF");
    EXPECT_EQ(Utf8::SkipBom("\xEF\xBB"), "\xEF\xBB");
}

TEST(Utf8Test, CountsAndCutsByCharacters) {
    const std::string text = "a中\U0001F600b";  // 1 + 3 + 4 + 1 bytes
    EXPECT_EQ(Utf8::Count(text), 4);
    EXPECT_EQ(Utf8::Count(""), 0);
    // Index 4 is the end of the text at byte 9, and index 5, past the end, is held there.
    const std::size_t offsets[] = {0, 1, 4, 8, 9, 9};
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(Utf8::Offset(text, index), offsets[index]) << index;
    }
    EXPECT_EQ(Utf8::Head(text, 2), "a中");
    EXPECT_EQ(Utf8::Head(text, 9), text);
    // A negative count gives an empty text, and one past the end gives the whole text.
    EXPECT_EQ(Utf8::Head(text, -1), "");
}

}  // namespace
}  // namespace engine
