#include "engine/render/TurnedPicture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

// Every pixel of the turned bounds that takes a pixel of a part of the picture lies in the part's
// covering rectangle, and that rectangle is not much larger than the turned part.
TEST(TurnedPictureTest, TheCoveringOfAPartHoldsEveryPixelThatTakesFromIt) {
    const SDL_Rect rect{10, 20, 40, 30};
    for (const bool mirrored : {false, true}) {
        for (const int step : {0, 9, 64, 100, 128, 200, 251}) {
            for (const SDL_Point size : {SDL_Point{40, 30}, SDL_Point{73, 21}}) {
                const engine::TurnedPicture turned(rect, size.x, size.y, {step, mirrored});
                const SDL_Rect part{15, 32, 9, 6};
                const SDL_Rect covering = turned.Covering(part);
                int inside = 0;
                int outside = 0;
                for (int y = 0; y < turned.Bounds().y; ++y) {
                    turned.WalkRow(y, 0, turned.Bounds().x - 1, [&](int x, int column, int line) {
                        const SDL_Point at{column, line};
                        const SDL_Point pixel{x, y};
                        if (SDL_PointInRect(&at, &part)) {
                            ++(SDL_PointInRect(&pixel, &covering) ? inside : outside);
                        }
                    });
                }
                EXPECT_EQ(outside, 0) << "step " << step << (mirrored ? " mirrored" : "");
                EXPECT_GT(inside, 0);
                EXPECT_LE(covering.w * covering.h, 4 * inside + 200) << "step " << step;
            }
        }
    }
}

}  // namespace
