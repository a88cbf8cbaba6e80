#include "engine/render/ArgbImage.h"
#include "engine/render/TriangleBlender.h"
#include "tests/runtime/BlendFrames.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using engine::ArgbImage;
using engine::BlendSource;
using engine::Vec2;
using zeph_test::BlendFrames;

namespace {

// The corners of a square of `half` pixels each side of `centre`, turned by `degrees`.
std::array<Vec2, 4> TurnedSquare(Vec2 centre, float half, float degrees) {
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const auto at = [&](float x, float y) {
        return Vec2{centre.x + x * c - y * s, centre.y + x * s + y * c};
    };
    return {at(-half, half), at(half, half), at(half, -half), at(-half, -half)};
}

// A turned quad drawn as two triangles looks as SDL's software renderer drew it (into a scratch
// picture without blending, then blended with the tint), within the rounding of the blending;
// no pixel is blended twice along the shared diagonal.
TEST(TriangleBlenderTest, ATurnedQuadIsDrawnWhereSdlDrawsItWithoutASeam) {
    SDL_Surface* picture = BlendFrames::Picture();
    const ArgbImage image = ArgbImage::Adopt(picture);
    const std::array<Vec2, 4> q = TurnedSquare({32, 32}, 20, 30);
    const std::array<Vec2, 4> uv{Vec2{0, 12}, Vec2{16, 12}, Vec2{16, 0}, Vec2{0, 0}};
    const SDL_Color tint{255, 255, 255, 160};
    SDL_Surface* drawn = BlendFrames::NewFrame();
    const BlendSource source{&image, {0, 0, 16, 12}, {16, 12}, {}, false, {}};
    const SDL_Rect clip{0, 0, BlendFrames::kSize, BlendFrames::kSize};
    engine::TriangleBlender::Draw(BlendFrames::PixelsOf(drawn), source, {q[0], q[1], q[2]},
                                  {uv[0], uv[1], uv[2]}, clip, tint);
    engine::TriangleBlender::Draw(BlendFrames::PixelsOf(drawn), source, {q[0], q[2], q[3]},
                                  {uv[0], uv[2], uv[3]}, clip, tint);

    // The renderer drew polygons without blending into a transparent scratch picture, which
    // was then blended onto the frame with the tint.
    SDL_Surface* reference = BlendFrames::NewFrame();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(reference);
    SDL_Surface* straight = BlendFrames::Picture();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, straight);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_Texture* scratch =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          BlendFrames::kSize, BlendFrames::kSize);
    SDL_SetRenderTarget(renderer, scratch);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 0; i < 4; ++i) {
        vertices.push_back({{q[i].x, q[i].y}, {255, 255, 255, 255}, {uv[i].x / 16, uv[i].y / 12}});
    }
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices.data(), 4, indices, 6);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureAlphaMod(scratch, tint.a);
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, scratch, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(scratch);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(straight);
    SDL_DestroyRenderer(renderer);

    const BlendFrames::Comparison comparison = BlendFrames::Compare(drawn, reference, 3);
    EXPECT_EQ(comparison.off, 0) << "worst " << comparison.worst;

    // Plain colour over a plain frame: any pixel blended twice would be darker than the rest.
    SDL_Surface* plain = BlendFrames::NewFrame();
    SDL_FillRect(plain, nullptr, 0xffffffffu);
    const SDL_Color grey{0, 0, 0, 128};
    engine::TriangleBlender::Draw(BlendFrames::PixelsOf(plain), {}, {q[0], q[1], q[2]}, {}, clip,
                                  grey);
    engine::TriangleBlender::Draw(BlendFrames::PixelsOf(plain), {}, {q[0], q[2], q[3]}, {}, clip,
                                  grey);
    int inside = 0;
    int twice = 0;
    for (int i = 0; i < BlendFrames::kSize * BlendFrames::kSize; ++i) {
        const std::uint32_t p = static_cast<const std::uint32_t*>(plain->pixels)[i];
        inside += (p & 255) == 127 ? 1 : 0;
        twice += (p & 255) < 127 ? 1 : 0;
    }
    EXPECT_EQ(twice, 0);
    EXPECT_GT(inside, 1500) << "the quad covers about 40 x 40 pixels";
    SDL_FreeSurface(plain);
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(reference);
}

}  // namespace
