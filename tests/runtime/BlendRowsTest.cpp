#include "engine/render/ArgbImage.h"
#include "engine/render/BlendRows.h"
#include "engine/render/PremultipliedPixel.h"
#include "engine/render/TurnedPicture.h"
#include "tests/runtime/BlendFrames.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using engine::ArgbImage;
using zeph_test::BlendFrames;

namespace {

// Every way of blending rows (one pixel at a time, SSE2, AVX2: those this processor has) gives
// the same pixels, for rows read straight, through a column table (a picture scaled up, then
// down) and along a turned walk, of lengths that leave pixels over after the vector steps.
TEST(BlendRowsTest, EveryWayGivesTheSamePixels) {
    using engine::BlendRows;
    const ArgbImage image = ArgbImage::Adopt(BlendFrames::Picture());
    std::vector<int> columns;
    // Up by two, down by one and a half, down by three: both the in-place and the gathered
    // reads.
    for (int x = 0; x < 37; ++x) {
        columns.push_back(x < 16 ? x / 2 : x < 32 ? 8 + (x - 16) * 3 / 2 : 32 + (x - 32) * 3);
    }
    ArgbImage wide(64, 1);
    for (int x = 0; x < 64; ++x) {
        const auto alpha = static_cast<std::uint8_t>(x % 3 == 0 ? 255 : x * 4);
        wide.Row(0)[x] = engine::PremultipliedPixel::Of(static_cast<std::uint8_t>(x * 3), 90,
                                                        static_cast<std::uint8_t>(250 - x), alpha);
    }
    // Mirrored and not: the image columns are read both ways.
    const engine::TurnedPicture turns[] = {{{0, 0, 16, 12}, 30, 22, {37, true}},
                                           {{0, 0, 16, 12}, 30, 22, {37, false}}};
    const engine::BlendTint tints[] = {
        {255, 255, 255, 255}, {255, 255, 255, 90}, {40, 180, 255, 200}, {255, 255, 120, 255}};
    const auto draw = [&](BlendRows::Way way) {
        BlendRows::Use(way);
        std::vector<std::uint32_t> frame;
        for (const engine::BlendTint& tint : tints) {
            for (const int count : {37, 8, 3}) {
                std::vector<std::uint32_t> straight(static_cast<std::size_t>(count), 0xff405060u);
                std::vector<std::uint32_t> gathered = straight;
                std::vector<std::uint32_t> mirrored = straight;
                const std::vector<int> backwards(columns.rbegin(), columns.rend());
                BlendRows::Blend(straight.data(), image.Row(3), nullptr, std::min(count, 16), tint);
                BlendRows::Blend(gathered.data(), wide.Row(0), columns.data(), count, tint);
                BlendRows::Blend(mirrored.data(), wide.Row(0),
                                 backwards.data() + backwards.size() - count, count, tint);
                frame.insert(frame.end(), straight.begin(), straight.end());
                frame.insert(frame.end(), gathered.begin(), gathered.end());
                frame.insert(frame.end(), mirrored.begin(), mirrored.end());
            }
            for (const engine::TurnedPicture& turned : turns) {
                for (int y = 0; y < turned.Bounds().y; ++y) {
                    std::vector<std::uint32_t> row(static_cast<std::size_t>(turned.Bounds().x),
                                                   0xff203040u);
                    engine::TurnedRow walk;
                    walk.image = image.Row(0);
                    walk.stride = image.Stride();
                    int start = 0;
                    int count = 0;
                    if (turned.Row(y, 0, turned.Bounds().x - 1, walk, start, count)) {
                        BlendRows::BlendTurned(row.data() + start, walk, count, tint);
                    }
                    frame.insert(frame.end(), row.begin(), row.end());
                }
            }
        }
        return frame;
    };
    const std::vector<std::uint32_t> oneByOne = draw(BlendRows::Way::OneByOne);
    for (const BlendRows::Way way : {BlendRows::Way::Sse2, BlendRows::Way::Avx2}) {
        if (static_cast<int>(way) <= static_cast<int>(BlendRows::Widest())) {
            EXPECT_EQ(draw(way), oneByOne) << "way " << static_cast<int>(way);
        }
    }
    BlendRows::Use(BlendRows::Widest());
    EXPECT_NE(std::count(oneByOne.begin(), oneByOne.end(), 0xff405060u),
              static_cast<std::ptrdiff_t>(oneByOne.size()))
        << "something is drawn";
}

}  // namespace
