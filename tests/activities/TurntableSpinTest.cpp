// The turntable's motion: where each spin ends, and that it moves every frame until it rests.
#include "activities/winphone/TurntableSpin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zeph {
namespace {

// Each case turns four full rounds (1440 degrees) plus 45 for each slot by which `to` lies behind
// `from`, counted modulo 8. From 7 to 0 that is 7 slots, 1440 + 315 = 1755; from 0 to 7 it is one
// slot, 1485.
TEST(TurntableSpinTest, ASpinEndsWithTheDrawnSlotUnderThePointer) {
    struct Case {
        int from, to;
        float turn;  // clockwise degrees
    };
    for (const Case c : {Case{7, 0, 1755}, Case{0, 0, 1440}, Case{0, 7, 1485}, Case{0, 3, 1665},
                         Case{3, 2, 1485}, Case{5, 5, 1440}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_FLOAT_EQ(TurntableSpin::TurnDegrees(c.from, c.to), c.turn);
        TurntableSpin spin;
        spin.Start(c.from, c.to);
        EXPECT_FLOAT_EQ(spin.AngleAt(0), TurntableSpin::RestAngle(c.from));
        EXPECT_FLOAT_EQ(spin.AngleAt(TurntableSpin::kSeconds), spin.FinalAngle());
        // Times past the end must hold the final angle, so a late frame cannot push the wheel on.
        EXPECT_FLOAT_EQ(spin.AngleAt(TurntableSpin::kSeconds + 3), spin.FinalAngle());
        EXPECT_FLOAT_EQ(spin.FinalAngle() - spin.AngleAt(0), c.turn);
        EXPECT_EQ(TurntableSpin::SlotAt(spin.FinalAngle()), c.to);
        EXPECT_FLOAT_EQ(std::fmod(spin.FinalAngle(), 360.0f), TurntableSpin::RestAngle(c.to));
    }
}

// Samples one spin from slot 2 to slot 6 at 60 frames a second and judges the differences between
// neighbouring angles.
TEST(TurntableSpinTest, TheWheelSpeedsUpThenSlowsToRestFrameByFrame) {
    TurntableSpin spin;
    spin.Start(2, 6);
    constexpr float kFrame = 1.0f / 60;
    // Rounded up, so the last sample falls at or after the end of the spin.
    const int frames = static_cast<int>(std::ceil(TurntableSpin::kSeconds / kFrame));
    float before = spin.AngleAt(0);
    float fastest = 0;
    int fastestFrame = 0;
    for (int i = 1; i <= frames; ++i) {
        const float angle = spin.AngleAt(static_cast<float>(i) * kFrame);
        const float step = angle - before;
        ASSERT_GE(step, 0) << "frame " << i << ": the wheel never turns back";
        // The last tenth is left out because the steps shrink towards zero there.
        if (i < frames * 9 / 10) {
            EXPECT_GT(step, 0.05f) << "frame " << i << ": it visibly moves until the end";
        }
        EXPECT_LT(step, TurntableSpin::kSlotDegrees) << "frame " << i << ": no slot is skipped";
        // Strictly greater, so the first of several equally fast frames is kept.
        if (step > fastest) {
            fastest = step;
            fastestFrame = i;
        }
        before = angle;
    }
    EXPECT_GT(fastestFrame, 1) << "it speeds up first";
    EXPECT_LT(fastestFrame, frames / 4) << "and spends most of the spin slowing down";
    EXPECT_LT(
        spin.AngleAt(TurntableSpin::kSeconds) - spin.AngleAt(TurntableSpin::kSeconds - kFrame),
        0.01f)
        << "it comes to rest without a jolt";
}

}  // namespace
}  // namespace zeph
