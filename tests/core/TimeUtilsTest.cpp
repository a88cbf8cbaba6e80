/*
 * Checks the new-day test against a set local time and the day countdown text against given
 * seconds. The fixture sets the engine clock to 10 March 2024, 12:30, and returns it to system
 * time afterwards; the countdown depends on no clock and runs outside the fixture.
 */
#include "core/TimeUtils.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

class TimeUtilsTest : public testing::Test {
protected:
    void SetUp() override { engine::Clock::SetNow(At(2024, 3, 10, 12, 30, 0)); }
    void TearDown() override { engine::Clock::UseSystemClock(); }

    static engine::Ticks At(int year, int month, int day, int hour, int minute, int second) {
        return engine::Clock::FromLocal({year, month, day, hour, minute, second}).value();
    }
};

TEST_F(TimeUtilsTest, IsDailyFirstForMomentsBeforeTodaysMidnight) {
    EXPECT_TRUE(TimeUtils::IsDailyFirst(At(2024, 3, 9, 23, 59, 59)));
    EXPECT_TRUE(TimeUtils::IsDailyFirst(0));
    // Midnight itself already belongs to today.
    EXPECT_FALSE(TimeUtils::IsDailyFirst(At(2024, 3, 10, 0, 0, 0)));
    EXPECT_FALSE(TimeUtils::IsDailyFirst(At(2024, 3, 11, 8, 0, 0)));
}

TEST(TimeUtilsCountDownTest, DaysAndRemainingHours) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Started hours are cut off: 3'599 seconds give 0 hours, and 90'000 are 86'400 + 3'600, one
    // day and one hour.
    const Case cases[] = {
        {86'400, "1天0小时"},
        {90'000, "1天1小时"},
        {3'599, "0天0小时"},
        {6 * 86'400 + 23 * 3'600 + 3'599, "6天23小时"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtils::GetDayCountDownTime(c.seconds, "{0}天{1}小时"), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace zeph
