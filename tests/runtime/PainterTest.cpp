#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>

using engine::Color;
using engine::Painter;
using engine::Pixel;
using engine::Vec2;

namespace {

// A 16x16 texture in the target's format: a red left half, a half-transparent blue right half.
SDL_Texture* MakeTexture(const engine::RenderTarget& target) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, target.TextureFormat());
    const SDL_Rect left{0, 0, 8, 16};
    const SDL_Rect right{8, 0, 8, 16};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 128));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.Renderer(), surface);
    SDL_FreeSurface(surface);
    return texture;
}

// A quad of `half` pixels each side of `centre`, turned by `degrees`, in the painter's corner
// order.
std::array<Vec2, 4> Turned(Vec2 centre, float half, float degrees) {
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const auto at = [&](float x, float y) {
        return Vec2{centre.x + x * c - y * s, centre.y + x * s + y * c};
    };
    return {at(-half, half), at(half, half), at(half, -half), at(-half, -half)};
}

// Draws a green backdrop and, over it, turned and tinted quads (one cut by a clip, one of a
// quarter turn) onto a 120x120 target.
std::unique_ptr<engine::RenderTarget> Draw(bool keepsPixels) {
    auto target = engine::RenderTarget::CreateSoftware(120, 120);
    SDL_Texture* texture = MakeTexture(*target);
    const engine::TextureRegion region{texture, 0, 0, 16, 16};
    Painter painter(target->Renderer());
    painter.SetClip({0, 0, 120, 120});
    painter.FillRect({0, 0, 120, 120}, {0, 1, 0, 1});
    painter.DrawQuad(region, Turned({40, 40}, 25, 30), {1, 1, 1, 1});
    painter.DrawQuad(region, Turned({80, 70}, 20, 90), {1, 0.5f, 1, 0.7f});
    painter.SetClip({60, 0, 60, 50});
    painter.DrawQuad(region, Turned({75, 30}, 30, 60), {1, 1, 1, 1});
    painter.Flush({120, 120}, keepsPixels);
    SDL_DestroyTexture(texture);
    return target;
}

// On a target that keeps its pixels, turned quads are drawn through a scratch texture and
// blended in one copy; the frame must be the one drawn triangle by triangle onto the target but
// for a few pixels on the edges, which SDL's rasteriser rounds from another origin (as many as
// the stored-image comparison lets through: 0.2 % of the pixels).
TEST(PainterTest, TurnedQuadsDrawnThroughTheScratchTextureGiveTheDirectFrame) {
    const auto direct = Draw(false);
    const auto buffered = Draw(true);
    int different = 0;
    int drawn = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            const Pixel a = direct->PixelAt(x, y);
            const Pixel b = buffered->PixelAt(x, y);
            drawn += a.g != 255 ? 1 : 0;
            different +=
                std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1 ? 1
                                                                                              : 0;
        }
    }
    EXPECT_LE(different * 500, 120 * 120);
    EXPECT_GT(drawn, 2500) << "the quads are drawn at all";
}

// On a target that keeps its pixels only changed shapes are drawn again. A texture freed and made
// anew can come back at the old one's address with other pixels: the generation tells them apart,
// while the same texture drawn again in the same place is left as it was drawn.
TEST(PainterTest, ATextureBackAtAFreedOnesAddressIsDrawnAgainWhenItsGenerationDiffers) {
    struct Case {
        std::uint64_t generation;  // the second frame's generation (the first frame's is 1)
        std::uint8_t red;          // red seen in the texture's left half after the second frame
    };
    for (const Case& c : {Case{1, 255}, Case{2, 0}}) {
        auto target = engine::RenderTarget::CreateSoftware(32, 32);
        SDL_Texture* texture = MakeTexture(*target);
        Painter painter(target->Renderer());
        engine::TextureRegion region{texture, 0, 0, 16, 16, false, {}, 1};
        const std::array<Vec2, 4> corners{Vec2{8, 24}, Vec2{24, 24}, Vec2{24, 8}, Vec2{8, 8}};
        painter.SetClip({0, 0, 32, 32});
        painter.DrawQuad(region, corners, {1, 1, 1, 1});
        painter.Flush({32, 32}, true);
        ASSERT_EQ(target->PixelAt(10, 16).r, 255) << "the first frame shows the red half";

        SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, target->TextureFormat());
        SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
        SDL_UpdateTexture(texture, nullptr, green->pixels, green->pitch);
        SDL_FreeSurface(green);
        region.generation = c.generation;
        painter.DrawQuad(region, corners, {1, 1, 1, 1});
        painter.Flush({32, 32}, true);
        EXPECT_EQ(target->PixelAt(10, 16).r, c.red) << "second generation " << c.generation;
        SDL_DestroyTexture(texture);
    }
}

}  // namespace
