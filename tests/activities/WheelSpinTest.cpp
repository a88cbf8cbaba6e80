// The prize wheel's motion on the fixed 60 fps step: where each spin ends and how far it turns,
// from every slot to every slot, and how it speeds up and slows down.
#include "activities/roulette/WheelSpin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zeph {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr WheelSpin::Tuning kTuning{900, 580, 900, 40};  // as the shipped window

// Runs a spin onto `index` from where the wheel rests; the angle of every frame, in order.
std::vector<float> Spin(WheelSpin& wheel, int index) {
    wheel.Begin(wheel.Angle(), index);
    std::vector<float> angles;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const bool rested = wheel.Advance(kFrame);
        angles.push_back(wheel.Angle());
        if (rested) {
            return angles;
        }
    }
    ADD_FAILURE() << "the wheel did not come to rest within a minute";
    return angles;
}

// The angle's place within one turn.
float WithinTurn(float angle) {
    const float within = std::fmod(angle, WheelSpin::ROUND);
    return within < 0 ? within + WheelSpin::ROUND : within;
}

TEST(WheelSpinTest, EverySpinEndsOnTheDrawnSlotAfterFiveTurnsPastIt) {
    for (int from = 0; from < 8; ++from) {
        for (int to = 0; to < 8; ++to) {
            SCOPED_TRACE(testing::Message() << "from slot " << from << " to slot " << to);
            WheelSpin wheel(kTuning);
            Spin(wheel, from);
            ASSERT_EQ(wheel.CurrentState(), WheelSpin::State::Stop);
            const float start = WithinTurn(wheel.Angle());
            EXPECT_FLOAT_EQ(start, 45.0f * static_cast<float>(from));
            const std::vector<float> angles = Spin(wheel, to);
            EXPECT_FLOAT_EQ(angles.back(), 45.0f * static_cast<float>(to) + 1800);
            EXPECT_FLOAT_EQ(angles.back() - start, 1800.0f + 45.0f * static_cast<float>(to - from))
                << "degrees turned";
            EXPECT_FLOAT_EQ(WithinTurn(angles.back()), 45.0f * static_cast<float>(to));
        }
    }
}

TEST(WheelSpinTest, SlotZeroFromSlotSevenTurns1485Degrees) {
    WheelSpin wheel(kTuning);
    Spin(wheel, 7);
    const float start = WithinTurn(wheel.Angle());
    EXPECT_FLOAT_EQ(Spin(wheel, 0).back() - start, 1485);
}

TEST(WheelSpinTest, TheWheelSpeedsUpEvenlyAndSlowsDownOntoTheSlotWithoutJumps) {
    WheelSpin wheel(kTuning);
    const std::vector<float> angles = Spin(wheel, 3);
    float previous = 0;
    float previousStep = 0;
    float topStep = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const float step = angles[i] - previous;
        SCOPED_TRACE(i);
        if (i + 1 < angles.size()) {
            EXPECT_GT(step, 0) << "always forwards";
            EXPECT_LE(step, kTuning.maxSpeed * kFrame + 1e-3f);
            // The speed changes by at most one frame of acceleration or deceleration.
            EXPECT_LE(std::fabs(step - previousStep),
                      std::max(kTuning.acceleration, kTuning.deceleration) * kFrame * kFrame +
                          kTuning.minSpeed * kFrame + 1e-3f);
        } else {
            EXPECT_LE(std::fabs(step), kTuning.minSpeed * kFrame * 2)
                << "the last step settles at the lowest speed";
        }
        topStep = std::max(topStep, step);
        previous = angles[i];
        previousStep = step;
    }
    EXPECT_NEAR(topStep, kTuning.maxSpeed * kFrame, 1e-3f) << "it reaches the top speed";
    // Easing out: the last second turns less than half a second at the top speed would, and the
    // wheel arrives at the lowest speed.
    const float lastSecond = angles.back() - angles[angles.size() - 61];
    EXPECT_LT(lastSecond, kTuning.maxSpeed / 2);
    EXPECT_NEAR(angles[angles.size() - 2] - angles[angles.size() - 3], kTuning.minSpeed * kFrame,
                1e-3f);
    const float seconds = static_cast<float>(angles.size()) * kFrame;
    EXPECT_GT(seconds, 2.5f);
    EXPECT_LT(seconds, 5.0f);
}

TEST(WheelSpinTest, ASpinWithoutSpeedsStillEnds) {
    WheelSpin wheel({0, 0, 0, 0});
    wheel.Begin(0, 0);
    int frames = 0;
    while (!wheel.Advance(1.0f) && frames < 10'000) {
        ++frames;
    }
    EXPECT_EQ(wheel.CurrentState(), WheelSpin::State::Stop);
    EXPECT_FLOAT_EQ(wheel.Angle(), 1800);
}

}  // namespace
}  // namespace zeph
