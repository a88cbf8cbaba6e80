// The roulette's draw count per period of the day: the start hour of each hour, and the count
// restarting across hours and days on the fixed clock.
#include "player/RouletteData.h"

#include "engine/time/Clock.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph {
namespace {

// The local time of a day of March 2026 and an hour and minute.
engine::Ticks On(int day, int hour, int minute = 0) {
    return *engine::Clock::FromLocal({2026, 3, day, hour, minute, 0});
}

TEST(RouletteDataTest, EachHourBelongsToThePeriodOfTheLastStartHourNotAboveIt) {
    const std::vector<int> expected{0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
                                    12, 12, 12, 12, 12, 12, 18, 18, 18, 18, 18, 18};
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(RouletteData::PeriodStartHour(hour), expected[static_cast<std::size_t>(hour)])
            << hour;
    }
}

// One reading of the count: when, and the count it leaves.
struct Reading {
    engine::Ticks at;  // the moment of the reading
    int count;         // TodayCount after it (each reading then adds one draw)
};

// A record restarted at a first moment, read at later moments in turn, with one draw made after
// each reading.
struct PeriodCase {
    const char* name;
    engine::Ticks first;            // the restart the record starts from (with 5 draws made)
    std::vector<Reading> readings;  // the later readings
};

class RouletteDataPeriodTest : public testing::TestWithParam<PeriodCase> {};

TEST_P(RouletteDataPeriodTest, TheCountRestartsOnlyInAnotherPeriod) {
    RouletteData data;
    ASSERT_TRUE(data.CheckReset(GetParam().first));
    data.TodayCount = 5;
    for (const Reading& reading : GetParam().readings) {
        SCOPED_TRACE(engine::Clock::FormatDateTime(reading.at));
        data.CheckReset(reading.at);
        EXPECT_EQ(data.TodayCount, reading.count);
        EXPECT_EQ(data.LastResetHour,
                  RouletteData::PeriodStartHour(engine::Clock::ToLocal(reading.at).hour));
        EXPECT_EQ(data.LastResetDate, engine::Clock::FormatDate(reading.at));
        data.TodayCount += 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clock, RouletteDataPeriodTest,
    testing::Values(
        PeriodCase{"SameMorning", On(10, 0), {{On(10, 9), 5}, {On(10, 11, 59), 6}}},
        PeriodCase{"NoonStartsANewPeriod", On(10, 11, 50), {{On(10, 12), 0}, {On(10, 17), 1}}},
        PeriodCase{"EveningStartsANewPeriod", On(10, 12), {{On(10, 17, 59), 5}, {On(10, 18), 0}}},
        PeriodCase{"MidnightStartsANewPeriod", On(10, 18), {{On(10, 23, 59), 5}, {On(11, 0), 0}}},
        // The same start hour on a later day is another period, with or without a reading in
        // between.
        PeriodCase{"NextEvening", On(10, 18, 30), {{On(11, 18, 10), 0}}},
        PeriodCase{"NextMorning", On(10, 9), {{On(11, 9), 0}}},
        PeriodCase{"AWeekLater", On(10, 12, 5), {{On(17, 12, 5), 0}, {On(17, 13), 1}}},
        PeriodCase{"ReadingsInBetween", On(10, 18), {{On(11, 9), 0}, {On(11, 19), 0}}},
        // A clock set back to an earlier day is another period too.
        PeriodCase{"ClockSetBack", On(11, 18), {{On(10, 18), 0}}}),
    test::CaseName{});

TEST(RouletteDataTest, AnOlderRecordWithoutADayKeepsItsCountInItsOwnPeriodOnly) {
    RouletteData morning{4, 0, ""};
    EXPECT_TRUE(morning.CheckReset(On(10, 9)));
    EXPECT_EQ(morning.TodayCount, 4) << "same start hour: taken to be today's period";
    EXPECT_EQ(morning.LastResetDate, "2026-03-10");
    EXPECT_FALSE(morning.CheckReset(On(10, 10))) << "nothing left to record";

    RouletteData evening{4, 18, ""};
    EXPECT_TRUE(evening.CheckReset(On(10, 9)));
    EXPECT_EQ(evening.TodayCount, 0);
    EXPECT_EQ(evening.LastResetHour, 0);
}

}  // namespace
}  // namespace zeph
