/*
 * Checks that a picture's size, turn, mirroring and centre can be recovered from its four target
 * corners alone. Quad builds the corners from known values, and the table compares what
 * QuadTurn::Of finds with them, or expects nothing where the corners form no usable rectangle.
 */
#include "engine/render/QuadTurn.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

using engine::PictureTurn;
using engine::QuadTurn;
using engine::Vec2;

namespace {

// The target corners (bottom-left, bottom-right, top-right, top-left) of a w x h picture
// centred at (100, 100), scaled across by `across` (-1 mirrors) and turned clockwise on the
// target (y down) by `degrees`.
std::array<Vec2, 4> Quad(float w, float h, float degrees, float across = 1) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    const auto place = [&](float x, float y) {
        // Mirroring comes before the turn, so it flips the picture along its own width whatever
        // the angle.
        x *= across;
        return Vec2{100 + x * std::cos(a) - y * std::sin(a),
                    100 + x * std::sin(a) + y * std::cos(a)};
    };
    return {place(-w / 2, h / 2), place(w / 2, h / 2), place(w / 2, -h / 2), place(-w / 2, -h / 2)};
}

TEST(QuadTurnTest, FindsTheSizeTurnAndMirrorOfATurnedRectangle) {
    struct Case {
        const char* name;
        std::array<Vec2, 4> corners;
        std::optional<QuadTurn> expected;
    };
    std::array<Vec2, 4> sheared = Quad(40, 20, 30);
    // Shifting only the two top corners sideways leaves a parallelogram whose sides no longer meet
    // at right angles.
    sheared[2].x += 6;
    sheared[3].x += 6;
    // Turns are counted in steps of 256 to the full circle: 90 degrees is 64, 30 degrees is 21.33
    // and rounds to 21, and -45 degrees is -32, which wraps to 224.
    const Case cases[] = {
        {"upright", Quad(40, 20, 0), QuadTurn{40, 20, {0, false}, {100, 100}}},
        {"a quarter turn", Quad(40, 20, 90), QuadTurn{40, 20, {64, false}, {100, 100}}},
        {"30 degrees, rounded to a step", Quad(40, 20, 30),
         QuadTurn{40, 20, {21, false}, {100, 100}}},
        {"mirrored", Quad(40, 20, 0, -1), QuadTurn{40, 20, {0, true}, {100, 100}}},
        {"mirrored and turned back", Quad(40, 20, -45, -1),
         QuadTurn{40, 20, {224, true}, {100, 100}}},
        {"sheared", sheared, std::nullopt},
        {"collapsed", Quad(0, 20, 10), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QuadTurn> found = QuadTurn::Of(c.corners);
        // Stops the test on a mismatch, so that below a found value also means an expected one to
        // dereference.
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_EQ(found->width, c.expected->width);
            EXPECT_EQ(found->height, c.expected->height);
            EXPECT_EQ(found->turn, c.expected->turn);
            EXPECT_NEAR(found->centre.x, 100, 1e-3);
            EXPECT_NEAR(found->centre.y, 100, 1e-3);
        }
    }
}

}  // namespace
