/*
 * Checks the engine's calendar clock, which counts 100-nanosecond ticks from 0001-01-01 00:00:00
 * in local time. Texts, broken-down fields and ticks are converted into each other and have to
 * agree, from single known moments up to every day through the year 9999. Further tests cover
 * refused input, values beyond the calendar and rounding down to midnight. The clock is
 * process-wide state that can be frozen, advanced and released, so tests that set it use a fixture
 * that returns it to system time. The last test changes the time zone of the process and has to
 * put it back.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using engine::Clock;
using engine::LocalDateTime;
using engine::Ticks;

namespace {

// Freezes the clock for one test and returns to the system clock afterwards.
class FrozenClock : public testing::Test {
protected:
    // Runs after a failed assertion too, so a frozen time cannot leak into later tests.
    void TearDown() override { Clock::UseSystemClock(); }
};

// Turns a literal into ticks for the tests. A text that does not parse marks the test as failed
// and yields 0, since a fatal assertion cannot be used in a function that returns a value.
Ticks At(const char* text) {
    const auto ticks = Clock::ParseDateTime(text);
    if (!ticks) {
        ADD_FAILURE() << "not a date-time: " << text;
        return 0;
    }
    return *ticks;
}

struct KnownMoment {
    const char* text;
    Ticks ticks;
};

}  // namespace

TEST(ClockTest, KnownMomentsRoundTripThroughTextFieldsAndTicks) {
    // The values are whole days times 864,000,000,000 ticks plus the time of day: 1970-01-01 is
    // day 719,162, which gives 621,355,968,000,000,000. The 1582 entry is day 577,724, so the
    // Gregorian rules also apply to dates before that calendar was introduced.
    const KnownMoment cases[] = {
        {"0001-01-01 00:00:00", 0},
        {"1582-10-04 00:00:00", 499'153'536'000'000'000},
        {"1900-03-01 00:00:01", 599'317'056'010'000'000},
        {"1970-01-01 00:00:00", 621'355'968'000'000'000},
        {"2000-02-29 12:34:56", 630'874'244'960'000'000},
        {"2024-12-31 23:59:59", 638'712'863'990'000'000},
        {"9999-12-31 23:59:59", 3'155'378'975'990'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Clock::ParseDateTime(c.text), c.ticks);
        EXPECT_EQ(Clock::FormatDateTime(c.ticks), c.text);
        EXPECT_EQ(Clock::FromLocal(Clock::ToLocal(c.ticks)), c.ticks);
        EXPECT_EQ(Clock::FormatDate(c.ticks), std::string(c.text).substr(0, 10));
    }
}

TEST(ClockTest, EveryDayOfTheCalendarRoundTripsAndFollowsThePreviousOne) {
    LocalDateTime previous = Clock::ToLocal(0);
    const Ticks lastDay = Clock::Midnight(*Clock::ParseDate("9999-12-31"));
    // Starts at day 1 because day 0 is already in `previous`, and makes about 3.65 million steps.
    // The checks inside are fatal ones, so a wrong rule stops at its first bad day instead of
    // printing millions of failures.
    for (Ticks day = Clock::kTicksPerDay; day <= lastDay; day += Clock::kTicksPerDay) {
        const LocalDateTime date = Clock::ToLocal(day);
        ASSERT_EQ(Clock::FromLocal(date), day) << Clock::FormatDate(day);
        const bool nextDay = date.year == previous.year && date.month == previous.month &&
                             date.day == previous.day + 1;
        // The length of the month is not looked at: both 28 February and 29 February may be
        // followed by 1 March here. Which of them is right is settled by the leap-day test.
        const bool nextMonth =
            date.year == previous.year && date.month == previous.month + 1 && date.day == 1;
        const bool nextYear = date.year == previous.year + 1 && date.month == 1 && date.day == 1 &&
                              previous.month == 12;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << Clock::FormatDate(day);
        previous = date;
    }
    EXPECT_EQ(Clock::FormatDate(lastDay), "9999-12-31");
}

TEST(ClockTest, LeapDaysFollowTheGregorianRules) {
    // Years divisible by 100 are leap years only if 400 divides them too: 1900 and 2100 have no 29
    // February, while 2000 and 2400 do.
    const struct {
        const char* date;
        bool valid;
    } cases[] = {
        {"2024-02-29", true},  {"2023-02-29", false}, {"2000-02-29", true}, {"1900-02-29", false},
        {"2100-02-29", false}, {"2400-02-29", true},  {"0004-02-29", true}, {"2024-02-30", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clock::ParseDate(c.date).has_value(), c.valid) << c.date;
    }
    // The time of day is carried along by the addition and dropped by FormatDate, so only the date
    // has to roll over.
    EXPECT_EQ(Clock::FormatDate(At("2024-02-28 10:00:00") + Clock::kTicksPerDay), "2024-02-29");
    EXPECT_EQ(Clock::FormatDate(At("2023-02-28 10:00:00") + Clock::kTicksPerDay), "2023-03-01");
}

TEST(ClockTest, ParsingIsStrict) {
    // Many entries are one slip away from a valid text. The "+024" year has the right length and
    // would pass a general number parser, and second 60 is refused, so leap seconds cannot be
    // expressed.
    const char* rejected[] = {
        "",
        "2024-01-01",
        "2024-01-01 00:00",
        "2024-01-01 00:00:00 ",
        " 2024-01-01 00:00:00",
        "2024-1-01 00:00:00",
        "2024-01-01T00:00:00",
        "2024/01/01 00:00:00",
        "2024-01-01 00-00-00",
        "+024-01-01 00:00:00",
        "2024-01-0a 00:00:00",
        "0000-01-01 00:00:00",
        "2024-00-01 00:00:00",
        "2024-13-01 00:00:00",
        "2024-04-31 00:00:00",
        "2024-01-00 00:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 00:60:00",
        "2024-01-01 00:00:60",
    };
    for (const char* text : rejected) {
        EXPECT_FALSE(Clock::ParseDateTime(text).has_value()) << '"' << text << '"';
    }
    const char* rejectedDates[] = {"", "2024-01-01 ", "2024-1-1", "20240101", "2024-02-30"};
    for (const char* text : rejectedDates) {
        EXPECT_FALSE(Clock::ParseDate(text).has_value()) << '"' << text << '"';
    }
}

TEST(ClockTest, FieldsOutsideTheirRangesHaveNoTicks) {
    // The first two cases lie just outside the years 1 to 9999. Negative fields cannot be written
    // in the text format, so this is where they are covered.
    const LocalDateTime cases[] = {
        {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0}, {2024, 6, 31, 0, 0, 0}, {2024, 1, 1, -1, 0, 0},
        {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Clock::FromLocal(c).has_value())
            << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':'
            << c.second;
    }
}

TEST(ClockTest, MomentsOutsideTheCalendarAreHeldAtItsEnds) {
    EXPECT_EQ(Clock::FormatDateTime(-1), "0001-01-01 00:00:00");
    EXPECT_EQ(Clock::FormatDateTime(INT64_MIN), "0001-01-01 00:00:00");
    // The largest tick value lies more than 29,000 years after the start, far past the last year
    // that four digits can show.
    EXPECT_EQ(Clock::FormatDateTime(INT64_MAX), "9999-12-31 23:59:59");
}

TEST(ClockTest, MidnightIsTheStartOfTheMomentsDay) {
    // The added half second makes sure that the fraction is cut off as well, not just hours,
    // minutes and seconds.
    const Ticks afternoon = At("2024-03-10 15:20:30") + Clock::kTicksPerSecond / 2;
    EXPECT_EQ(Clock::Midnight(afternoon), At("2024-03-10 00:00:00"));
    EXPECT_EQ(Clock::Midnight(At("2024-03-10 00:00:00")), At("2024-03-10 00:00:00"));
    // One tick before midnight still belongs to the day before.
    EXPECT_EQ(Clock::Midnight(At("2024-03-10 00:00:00") - 1), At("2024-03-09 00:00:00"));
    EXPECT_EQ(Clock::Midnight(At("2024-03-10 23:59:59")), At("2024-03-10 00:00:00"));
}

TEST(ClockTest, MidnightNearTheSmallestTickValueIsHeldThere) {
    // The first midnight above the smallest value; the moments before it have none to go to.
    constexpr Ticks kFirstMidnight = -9'223'371'936'000'000'000;
    // Rounding has to go down for negative ticks too. The C++ remainder is negative here, so
    // simply subtracting it would give the following midnight, a whole day too late.
    EXPECT_EQ(Clock::Midnight(kFirstMidnight + 5), kFirstMidnight);
    // The midnight below this moment would be -9,223,372,800,000,000,000, which does not fit in 64
    // bits. The result is therefore held at the smallest value instead of wrapping round.
    EXPECT_EQ(Clock::Midnight(kFirstMidnight - 1), INT64_MIN);
    EXPECT_EQ(Clock::Midnight(INT64_MIN + 1), INT64_MIN);
    EXPECT_EQ(Clock::Midnight(INT64_MIN), INT64_MIN);
    EXPECT_EQ(Clock::Midnight(INT64_MAX), INT64_MAX - INT64_MAX % Clock::kTicksPerDay);
}

TEST_F(FrozenClock, TestsFreezeAndAdvanceTheClock) {
    const Ticks start = At("2024-12-31 23:59:58");
    Clock::SetNow(start);
    EXPECT_EQ(Clock::Now(), start);
    EXPECT_EQ(Clock::Today(), At("2024-12-31 00:00:00"));
    Clock::AdvanceSeconds(1.5);
    // 1.5 seconds are 15,000,000 ticks, so fractions of a second must not be lost. The next half
    // second completes the two seconds that lead into the new year.
    EXPECT_EQ(Clock::Now(), start + 15'000'000);
    Clock::AdvanceSeconds(0.5);
    EXPECT_EQ(Clock::FormatDateTime(Clock::Now()), "2025-01-01 00:00:00");
    EXPECT_EQ(Clock::Today(), At("2025-01-01 00:00:00"));
}

TEST_F(FrozenClock, AdvancingTheSystemClockHasNoEffectAndUseSystemClockUnfreezes) {
    Clock::SetNow(0);
    Clock::UseSystemClock();
    // Advanced by a year after the release: if this still took effect, the difference below would
    // be about 31.5 million seconds instead of at most 60.
    Clock::AdvanceSeconds(86'400.0 * 365);
    // Now() minus the local epoch is the Unix time: compare with the C library's time, in seconds.
    const Ticks unixSeconds =
        (Clock::Now() - Clock::UnixEpochInLocalTime()) / Clock::kTicksPerSecond;
    const Ticks systemSeconds = std::time(nullptr);
    EXPECT_LE(std::abs(unixSeconds - systemSeconds), 60);
}

TEST(ClockTest, UnixEpochInLocalTimeAppliesTheMachinesOffset) {
    const char* saved = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned. Afterwards `saved`
    // serves only to tell whether the variable was set at all.
    const std::string previous = saved ? saved : "";
    const struct {
        const char* zone;
        // The sign is opposite to the one in the zone text, since POSIX counts hours west of
        // Greenwich as positive: "CST-8" is eight hours ahead of UTC, and "IST-5:30" gives 19,800
        // seconds.
        Ticks offsetSeconds;
    } cases[] = {{"UTC0", 0}, {"CST-8", 8 * 3600}, {"EST5", -5 * 3600}, {"IST-5:30", 19'800}};
    for (const auto& c : cases) {
        setenv("TZ", c.zone, 1);
        // Makes the C library read the changed variable.
        tzset();
        EXPECT_EQ(Clock::UnixEpochInLocalTime(),
                  621'355'968'000'000'000 + c.offsetSeconds * Clock::kTicksPerSecond)
            << c.zone;
    }
    // An unset variable is not the same as an empty one, so it has to be removed again rather than
    // set to "". The checks in the loop are non-fatal so that this part is reached even after a
    // failure.
    if (saved) {
        setenv("TZ", previous.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}
