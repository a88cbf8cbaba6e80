// The clock of a fixed-step run: it starts where it is told, moves only with its steps, without
// rounding drift over an hour of frames, and gives the system clock back when it ends.
#include "engine/time/SteppedClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using engine::Clock;
using engine::SteppedClock;

TEST(SteppedClockTest, ClockFollowsTheStepsFromTheStart) {
    const engine::Ticks start = *Clock::ParseDateTime("2020-01-04 23:59:59");
    const std::int64_t startUnix = (start - Clock::UnixEpochInLocalTime()) / Clock::kTicksPerSecond;
    {
        SteppedClock clock(start, 1.0 / 60.0);
        EXPECT_EQ(Clock::Now(), start);
        EXPECT_EQ(clock.UnixSeconds(), startUnix);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(Clock::Now(), start) << "wall time does not move it";
        for (int frame = 0; frame < 60; ++frame) {
            clock.Advance();
        }
        EXPECT_EQ(Clock::FormatDateTime(Clock::Now()), "2020-01-05 00:00:00");
        EXPECT_EQ(clock.UnixSeconds(), startUnix + 1);
        // An hour of frames lands on the hour to the tick.
        for (int frame = 60; frame < 60 * 3600; ++frame) {
            clock.Advance();
        }
        EXPECT_EQ(Clock::Now(), start + 3600 * Clock::kTicksPerSecond);
        EXPECT_EQ(clock.Now(), Clock::Now());
    }
    EXPECT_GT(Clock::Now(), start + 3600 * Clock::kTicksPerSecond) << "the system clock is back";
}

}  // namespace
