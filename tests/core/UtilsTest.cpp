/*
 * Pins down the shared helpers for number, money and duration texts, digit extraction, nickname
 * cutting, random rolls, time differences, screen scale and placeholders. Most tests walk a table
 * and print the input that failed. The engine clock and the screen height are process-wide, so the
 * tests that change them use fixtures that put them back.
 */
#include "core/Utils.h"

#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace zeph {
namespace {

TEST(UtilsTest, GetStringAbbreviatesFromOneThousand) {
    struct Case {
        float value;
        const char* text;
    };
    // The unit is chosen before rounding, so 999999 becomes 1000.0K and not 1.0M. Halves round up:
    // 1250 / 1000 = 1.25 gives 1.3K. Negative amounts are not abbreviated.
    const Case cases[] = {
        {0.0f, "0"},          {999.9f, "999.9"},      {123.4567f, "123.4567"}, {0.00001f, "1E-05"},
        {-5000.0f, "-5000"},  {1000.0f, "1.0K"},      {1250.0f, "1.3K"},       {1150.0f, "1.2K"},
        {1049.0f, "1.0K"},    {999999.0f, "1000.0K"}, {9999.0f, "10.0K"},      {1e6f, "1.0M"},
        {1234567.0f, "1.2M"}, {2.5e9f, "2.5B"},       {1.5e12f, "1.5T"},       {1e15f, "1.0P"},
        {2e18f, "2.0G"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::GetString(c.value), c.text) << c.value;
    }
}

TEST(UtilsTest, RmbTruncatesCentsTowardZero) {
    struct Case {
        float yuan;
        const char* text;
    };
    // The float 0.53f is stored slightly below 0.53, so cutting its exact value would give 0.52.
    // The cut has to work on the decimal number the float stands for.
    const Case cases[] = {
        {0.999f, "0.99"},         {-0.5f, "-0.50"}, {0.0f, "0.00"}, {0.129f, "0.12"},
        {-0.129f, "-0.12"},       {0.53f, "0.53"},  {0.1f, "0.10"}, {100.0f, "100.00"},
        {12345.678f, "12345.67"}, {0.3f, "0.30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::Rmb(c.yuan), c.text) << c.yuan;
    }
}

TEST(UtilsTest, RmbFromCoinsIsExact) {
    struct Case {
        std::int64_t coins;
        const char* text;
    };
    // 10'000 coins are 1.00, so 100 coins make a cent and the rest is dropped: 99 gives 0.00. The
    // lowest 64-bit value has no positive counterpart, so its sign cannot be removed by plain
    // negation.
    const Case cases[] = {
        {5'300, "0.53"},
        {0, "0.00"},
        {99, "0.00"},
        {100, "0.01"},
        {10'000, "1.00"},
        {123'456'789, "12345.67"},
        {-5'300, "-0.53"},
        {-1'290, "-0.12"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477.58"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.58"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::RmbFromCoins(c.coins), c.text) << c.coins;
    }
}

TEST(UtilsTest, GetShortTimeFormatJoinsPiecesWithUnitWords) {
    struct Case {
        int seconds;
        const char* format;
        bool ignoreZero;
        const char* text;
    };
    // An escaped colon separates the pieces, and each piece is followed by its unit word.
    // ignoreZero drops pieces that are 0: 3'605 seconds are 1 h 0 min 5 s and lose the minutes.
    // Hours are counted within the day, so 90'000 seconds, 25 hours, show 1.
    const Case cases[] = {
        {59, "h\\:m\\:s", false, "0小时0分钟59秒"},
        {59, "h\\:m\\:s", true, "59秒"},
        {3'725, "h\\:m\\:s", false, "1小时2分钟5秒"},
        {3'605, "h\\:m\\:s", true, "1小时5秒"},
        {3'725, "h\\:m", false, "1小时2分钟"},
        {90'000, "h\\:m\\:s", false, "1小时0分钟0秒"},
        {3'725, "hh\\:mm\\:ss", false, "01小时02分钟05秒"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::GetShortTimeFormat(c.seconds, c.format, c.ignoreZero), c.text)
            << c.seconds << " " << c.format;
    }
}

TEST(UtilsTest, GetShortTimeFormatRejectsLessThanOneSecondAndUnknownFormats) {
    try {
        Utils::GetShortTimeFormat(0, "h\\:m\\:s", false);
        FAIL() << "no error for 0 seconds";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "second need >=1");
    }
    EXPECT_THROW(Utils::GetShortTimeFormat(-5, "h\\:m\\:s", true), std::invalid_argument);
    // Refused here are a colon without its escape, a run of three letters, and a backslash with
    // nothing after it.
    EXPECT_THROW(Utils::GetShortTimeFormat(5, "h:m", false), std::invalid_argument);
    EXPECT_THROW(Utils::GetShortTimeFormat(5, "hhh", false), std::invalid_argument);
    EXPECT_THROW(Utils::GetShortTimeFormat(5, "h\\", false), std::invalid_argument);
}

TEST(UtilsTest, GetPureNumberByStringKeepsOnlyDigits) {
    struct Case {
        const char* text;
        int number;
    };
    // The digits are joined across the gaps, and a minus sign is dropped like any other character.
    // 2147483647 is the largest int and still passes; a number that does not fit gives 0.
    const Case cases[] = {
        {"abc123def45", 12345},
        {"", 0},
        {"abc", 0},
        {"-42", 42},
        {"007", 7},
        {"99999999999", 0},
        {"2147483647", 2147483647},
        {"第3关", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::GetPureNumberByString(c.text), c.number) << c.text;
    }
}

TEST(UtilsTest, SubNickNameCutsAtSevenUnitsOnACharacterBoundary) {
    struct Case {
        const char* name;
        const char* cut;
    };
    // Length is counted in UTF-16 units: a Chinese character is one, the emoji two. After abcdef
    // the emoji would fill units 7 and 8, so it is left out whole and not split.
    const Case cases[] = {
        {"abcdefgh", "abcdefg"},
        {"abcdefg", "abcdefg"},
        {"", ""},
        {"一二三四五六七八", "一二三四五六七"},
        {"一二三四五六七", "一二三四五六七"},
        {"abcdef\U0001F600x", "abcdef"},          // the pair would straddle the limit
        {"abcde\U0001F600x", "abcde\U0001F600"},  // the pair ends on the limit
        {"abcde\U0001F600", "abcde\U0001F600"},   // exactly 7 units
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::SubNickName(c.name), c.cut) << c.name;
    }
}

TEST(UtilsTest, PercentRollsAtTheirLimits) {
    // Repeated because a single roll could come out right by luck. The int overload is certain
    // from 100, the float one from 1.0.
    for (int i = 0; i < 1'000; ++i) {
        EXPECT_FALSE(Utils::RandomResult(0));
        EXPECT_FALSE(Utils::RandomResult(-1));
        EXPECT_TRUE(Utils::RandomResult(100));
        EXPECT_TRUE(Utils::RandomResult(150));
        EXPECT_TRUE(Utils::RandomResult(1.0f));
        EXPECT_FALSE(Utils::RandomResult(-0.1f));
        EXPECT_EQ(Utils::RandomRange(1, 1), 1);
    }
}

TEST(UtilsTest, RandomRangeIncludesBothEnds) {
    // With an even spread, the chance that 1'000 draws miss one of three values is about
    // (2/3)^1000, so a failure means an end is excluded.
    std::set<int> seen;
    for (int i = 0; i < 1'000; ++i) {
        const int value = Utils::RandomRange(3, 5);
        ASSERT_GE(value, 3);
        ASSERT_LE(value, 5);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

class UtilsClockTest : public testing::Test {
protected:
    void TearDown() override { engine::Clock::UseSystemClock(); }

    static engine::Ticks At(int year, int month, int day, int hour, int minute, int second) {
        return engine::Clock::FromLocal({year, month, day, hour, minute, second}).value();
    }
};

TEST_F(UtilsClockTest, GreenwichSecondsCountLocalWallTimeFrom1970) {
    // Both moments are local wall time, so the result is one day, 86'400 seconds, in any time
    // zone; the extra half second shows that fractions are kept.
    engine::Clock::SetNow(At(1970, 1, 2, 0, 0, 0) + engine::Clock::kTicksPerSecond / 2);
    EXPECT_DOUBLE_EQ(Utils::GetNowGreenwichTotalSeconds(), 86'400.5);
}

TEST_F(UtilsClockTest, TimeStampIsMillisecondsSinceTheLocalEpoch) {
    const engine::Ticks epoch = engine::Clock::UnixEpochInLocalTime();
    EXPECT_EQ(Utils::GetTimeStamp(epoch), 0);
    // 10'000 ticks make a millisecond, so 59'999 ticks are 5.9999 ms, cut to 5.
    EXPECT_EQ(Utils::GetTimeStamp(epoch + 59'999), 5);
    EXPECT_EQ(Utils::GetTimeStamp(epoch + 3 * engine::Clock::kTicksPerSecond), 3'000);
}

TEST_F(UtilsClockTest, DateDifferences) {
    const engine::Ticks a = At(2024, 2, 28, 12, 0, 0);
    const engine::Ticks b = At(2024, 3, 1, 0, 0, 0);  // leap day between
    // Half of 28 February plus the whole of the 29th makes 1.5 days.
    EXPECT_DOUBLE_EQ(Utils::DateDiffDay(b, a), 1.5);
    EXPECT_DOUBLE_EQ(Utils::DateDiffDay(a, b), -1.5);
    // Multiplying first keeps the 1.9 seconds; 19 / 10 alone would be 1 in integers. The
    // differences below are cut toward zero, to 1 and -1.
    const engine::Ticks almostTwo = engine::Clock::kTicksPerSecond * 19 / 10;
    EXPECT_EQ(Utils::DateDiffSecond(a + almostTwo, a), 1);
    EXPECT_EQ(Utils::DateDiffSecond(a, a + almostTwo), -1);
}

TEST_F(UtilsClockTest, DateDifferencesBeyondTheTickRangeAreHeldAtItsLimits) {
    const engine::Ticks now = At(2026, 3, 10, 12, 0, 0);
    constexpr std::int64_t kMostSeconds = INT64_MAX / engine::Clock::kTicksPerSecond;
    // The true difference does not fit in 64 bits, and signed overflow is undefined, so it is held
    // at the largest tick count before being turned into seconds.
    EXPECT_EQ(Utils::DateDiffSecond(now, INT64_MIN), kMostSeconds);
    EXPECT_EQ(Utils::DateDiffSecond(-now, INT64_MAX), -kMostSeconds);
    EXPECT_DOUBLE_EQ(Utils::DateDiffDay(now, INT64_MIN),
                     static_cast<double>(INT64_MAX) / engine::Clock::kTicksPerDay);
    EXPECT_EQ(Utils::GetTimeStamp(INT64_MIN), INT64_MIN / 10'000);
}

// Puts the process-wide screen height back after the test.
class UtilsScreenTest : public testing::Test {
protected:
    void TearDown() override { Utils::SetScreenHeight(_height); }

private:
    // The height is worked back from the scale, which is height / 1280: a scale of 1.5 gives 1920.
    // Rounding keeps a small float error from losing a pixel.
    int _height = static_cast<int>(std::lround(Utils::ScreenPro() * 1280));  // before the test
};

TEST_F(UtilsScreenTest, ScreenProFollowsTheScreenHeight) {
    // Expects the height to be 1280 still when the test starts.
    EXPECT_FLOAT_EQ(Utils::ScreenPro(), 1.0f);
    Utils::SetScreenHeight(1920);
    EXPECT_FLOAT_EQ(Utils::ScreenPro(), 1.5f);
    Utils::SetScreenHeight(640);
    EXPECT_FLOAT_EQ(Utils::ScreenPro(), 0.5f);
}

TEST(UtilsTest, FormatReplacesNumberedPlaceholders) {
    EXPECT_EQ(Utils::Format("{0}天{1}小时", {"1", "0"}), "1天0小时");
    EXPECT_EQ(Utils::Format("{1}{0}{1}", {"a", "b"}), "bab");
    // A number without an argument, a name, empty braces and an unclosed brace all stay as
    // written.
    EXPECT_EQ(Utils::Format("{2} {x} {} { {0", {"a"}), "{2} {x} {} { {0");
    EXPECT_EQ(Utils::Format("no placeholders", {}), "no placeholders");
}

enum class Reward { Money = 1, Energy = 2 };

TEST(UtilsTest, GetEnumByIntGivesTheValueOfThatNumber) {
    EXPECT_EQ(Utils::GetEnumByInt<Reward>(2), Reward::Energy);
    // The number is converted without a lookup, so 7 is kept although no Reward has that value.
    EXPECT_EQ(static_cast<int>(Utils::GetEnumByInt<Reward>(7)), 7);
}

}  // namespace
}  // namespace zeph
