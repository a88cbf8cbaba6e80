/*
 * Drives a countdown by hand through Advance and follows its state from Init through Counting to
 * Over, where the handler runs. No real time passes, so the results do not depend on the machine's
 * speed.
 */
#include "core/Timer.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(TimerTest, CountsDownAndFiresOnceWhenTimeRunsOut) {
    Timer timer;
    int fired = 0;
    EXPECT_EQ(timer.GetState(), Timer::State::Init);
    timer.Start(1.0f, [&] { ++fired; });
    EXPECT_EQ(timer.GetState(), Timer::State::Counting);
    timer.Advance(0.4f);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.6f);
    EXPECT_EQ(fired, 0);
    // 0.4 + 0.7 overshoots the 1.0 second by 0.1; the time left stops at 0 and does not go
    // negative.
    timer.Advance(0.7f);
    EXPECT_EQ(timer.GetState(), Timer::State::Over);
    EXPECT_EQ(timer.TimeLeft(), 0.0f);
    EXPECT_EQ(fired, 1);
    timer.Advance(5.0f);
    EXPECT_EQ(fired, 1);
}

TEST(TimerTest, ZeroSecondsFiresOnFirstAdvance) {
    Timer timer;
    int fired = 0;
    timer.Start(0.0f, [&] { ++fired; });
    timer.Advance(0.0f);
    EXPECT_EQ(fired, 1);
}

TEST(TimerTest, ResetStopsCountingAndAdvanceBeforeStartDoesNothing) {
    Timer timer;
    int fired = 0;
    timer.Advance(1.0f);
    EXPECT_EQ(timer.GetState(), Timer::State::Init);
    timer.Start(1.0f, [&] { ++fired; });
    timer.Reset();
    timer.Advance(2.0f);
    EXPECT_EQ(timer.GetState(), Timer::State::Init);
    EXPECT_EQ(timer.TimeLeft(), 0.0f);
    EXPECT_EQ(fired, 0);
}

TEST(TimerTest, HandlerMayRestartItsOwnTimer) {
    Timer timer;
    int fired = 0;
    std::function<void()> again = [&] {
        ++fired;
        if (fired < 3) {
            timer.Start(1.0f, again);
        }
    };
    timer.Start(1.0f, again);
    // The first three frames each end a run, and the third call starts no new one, so the other
    // seven change nothing. A restart inside the handler must survive the handler's return, or
    // fired would stay at 1.
    for (int frame = 0; frame < 10; ++frame) {
        timer.Advance(1.0f);
    }
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(timer.GetState(), Timer::State::Over);
}

TEST(TimerTest, EmptyHandlerStillRunsOut) {
    Timer timer;
    timer.Start(0.5f, nullptr);
    timer.Advance(0.5f);
    EXPECT_EQ(timer.GetState(), Timer::State::Over);
}

}  // namespace
}  // namespace zeph
