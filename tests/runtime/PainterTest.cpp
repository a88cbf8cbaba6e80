#include "engine/render/ArgbImage.h"
#include "engine/render/DirtyTiles.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

using engine::ArgbImage;
using engine::Painter;
using engine::Vec2;

namespace {

// A 16x16 picture: a red left half, a half-transparent blue right half.
ArgbImage MakePicture() {
    ArgbImage picture(16, 16);
    for (int y = 0; y < 16; ++y) {
        std::fill_n(picture.Row(y), 8, 0xffff0000u);
        std::fill_n(picture.Row(y) + 8, 8, 0x80000080u);
    }
    return picture;
}

// On a frame that keeps its pixels only changed shapes are drawn again. A picture freed and made
// anew can come back at the old one's address with other pixels: the generation tells them
// apart, while the same picture drawn again in the same place is left as it was drawn.
TEST(PainterTest, APictureBackAtAFreedOnesAddressIsDrawnAgainWhenItsGenerationDiffers) {
    struct Case {
        std::uint64_t generation;  // the second frame's generation (the first frame's is 1)
        std::uint8_t red;          // red seen in the picture's left half after the second frame
    };
    for (const Case& c : {Case{1, 255}, Case{2, 0}}) {
        auto target = engine::RenderTarget::CreateSoftware(32, 32);
        ArgbImage picture = MakePicture();
        Painter painter;
        engine::TextureRegion region{&picture, {0, 0, 16, 16}, 16, 16,    0, 0, 16,
                                     16,       false,          {}, false, 1, {}};
        const std::array<Vec2, 4> corners{Vec2{8, 24}, Vec2{24, 24}, Vec2{24, 8}, Vec2{8, 8}};
        bool kept = false;
        painter.SetClip({0, 0, 32, 32});
        painter.DrawQuad(region, corners, {1, 1, 1, 1});
        painter.Flush(target->Frame(kept), false);
        ASSERT_EQ(target->PixelAt(10, 16).r, 255) << "the first frame shows the red half";

        for (int y = 0; y < 16; ++y) {
            std::fill_n(picture.Row(y), 16, 0xff00ff00u);
        }
        region.generation = c.generation;
        painter.DrawQuad(region, corners, {1, 1, 1, 1});
        const engine::FramePixels frame = target->Frame(kept);
        ASSERT_TRUE(kept) << "an in-memory frame keeps its pixels";
        painter.Flush(frame, kept);
        EXPECT_EQ(target->PixelAt(10, 16).r, c.red) << "second generation " << c.generation;
    }
}

// A picture region drawn at a size other than its own is scaled while drawing, and the places
// changed are those of the shapes that differ from the last frame.
TEST(PainterTest, TheChangedPlacesAreThoseOfTheShapesThatDiffer) {
    auto target = engine::RenderTarget::CreateSoftware(64, 64);
    ArgbImage picture = MakePicture();
    Painter painter;
    const engine::TextureRegion region{&picture, {0, 0, 16, 16}, 32, 32,    0, 0, 32,
                                       32,       false,          {}, false, 1, {}};
    const auto draw = [&](float left) {
        bool kept = false;  // set by Frame
        painter.SetClip({0, 0, 64, 64});
        painter.FillRect({0, 0, 64, 64}, {0, 0, 0, 1});
        painter.DrawQuad(region,
                         {Vec2{left, 40}, Vec2{left + 32, 40}, Vec2{left + 32, 8}, Vec2{left, 8}},
                         {1, 1, 1, 1});
        const engine::FramePixels frame = target->Frame(kept);
        painter.Flush(frame, kept);
    };
    draw(4);
    ASSERT_EQ(painter.Changed().size(), 1u);
    EXPECT_EQ(painter.Changed()[0].w, 64) << "the first frame is drawn whole";
    EXPECT_EQ(target->PixelAt(19, 20).r, 255) << "the red half scaled to 16 pixels";
    EXPECT_EQ(target->PixelAt(20, 20).r, 0);
    draw(4);
    EXPECT_TRUE(painter.Changed().empty()) << "nothing changed";
    draw(10);
    ASSERT_EQ(painter.Changed().size(), 1u);
    const SDL_Rect& moved = painter.Changed()[0];
    // The old place (4..36 x 8..40) and the new one (10..42), in whole tiles.
    EXPECT_EQ(moved.x, 0);
    EXPECT_EQ(moved.w, 3 * engine::DirtyTiles::kTile);
    EXPECT_EQ(moved.y, 0);
    EXPECT_EQ(moved.h, 3 * engine::DirtyTiles::kTile);
    EXPECT_EQ(target->PixelAt(8, 20).r, 0) << "where it was, the backdrop again";
    EXPECT_EQ(target->PixelAt(25, 20).r, 255);
}

// Marked places come back as rectangles of whole tiles, cut to the frame, that cover every
// marked pixel once: runs of a row, joined with the run above when they span the same columns.
TEST(DirtyTilesTest, MarkedPlacesComeBackAsWholeTilesThatDoNotOverlap) {
    constexpr int kTile = engine::DirtyTiles::kTile;
    engine::DirtyTiles tiles;
    tiles.Reset(5 * kTile, 3 * kTile - 4);   // the last row of tiles is cut by the frame
    tiles.Mark({1, 1, kTile, 2});            // touches tiles (0, 0) and (1, 0)
    tiles.Mark({kTile + 3, kTile, 4, 40});   // tile column 1, rows 1 and 2
    tiles.Mark({4 * kTile + 2, 5, 100, 3});  // tile (4, 0), cut to the frame
    tiles.Mark({-50, -50, 10, 10});          // outside the frame: nothing
    const std::vector<SDL_Rect> rectangles = tiles.Rectangles();
    const struct {
        SDL_Rect expected;
    } cases[] = {
        {{0, 0, 2 * kTile, kTile}},
        {{4 * kTile, 0, kTile, kTile}},
        {{kTile, kTile, kTile, 2 * kTile - 4}},
    };
    ASSERT_EQ(rectangles.size(), std::size(cases));
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        const SDL_Rect& r = rectangles[i];
        const SDL_Rect& e = cases[i].expected;
        EXPECT_TRUE(r.x == e.x && r.y == e.y && r.w == e.w && r.h == e.h)
            << i << ": " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
    tiles.Reset(5 * kTile, 3 * kTile);
    EXPECT_TRUE(tiles.Rectangles().empty()) << "a reset forgets every mark";
}

}  // namespace
