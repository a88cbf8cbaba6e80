#include "engine/render/ArgbImage.h"
#include "engine/render/BlendRows.h"
#include "engine/render/GreyScale.h"
#include "engine/render/PixelBlender.h"
#include "engine/render/PremultipliedPixel.h"
#include "engine/render/TriangleBlender.h"
#include "engine/render/TurnedPicture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

using engine::ArgbImage;
using engine::BlendSource;
using engine::FramePixels;
using engine::PixelBlender;
using engine::Vec2;

namespace {

constexpr int kSize = 64;  // the frames compared are kSize x kSize

// A 16x12 straight-alpha RGBA32 picture of colour ramps with fully opaque, half and fully
// transparent pixels mixed (the caller frees it).
SDL_Surface* Picture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 32, SDL_PIXELFORMAT_RGBA32);
    constexpr std::uint8_t kAlphas[] = {255, 128, 0, 200, 40, 255};
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            std::uint8_t* p = row + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 16);
            p[1] = static_cast<std::uint8_t>(255 - y * 20);
            p[2] = static_cast<std::uint8_t>(60 + (x * y) % 150);
            p[3] = kAlphas[(x + 2 * y) % 6];
        }
    }
    return surface;
}

// The frame every drawing starts on: an opaque colour ramp.
void Backdrop(SDL_Surface* frame) {
    for (int y = 0; y < frame->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(frame->pixels) +
                                                     y * frame->pitch);
        for (int x = 0; x < frame->w; ++x) {
            row[x] = 0xff000000u | static_cast<std::uint32_t>(x * 4) << 16 |
                     static_cast<std::uint32_t>(y * 3) << 8 | 0x40u;
        }
    }
}

SDL_Surface* NewFrame() {
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    Backdrop(frame);
    return frame;
}

FramePixels PixelsOf(SDL_Surface* frame) {
    return {static_cast<std::uint32_t*>(frame->pixels), frame->pitch / 4, frame->w, frame->h};
}

// Turns a straight RGBA32 surface grey in place, as the grey material draws it.
void Desaturate(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, p += 4) {
            const int grey = (engine::GreyScale::kRed * p[0] + engine::GreyScale::kGreen * p[1] +
                              engine::GreyScale::kBlue * p[2]) /
                             1000;
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(grey);
        }
    }
}

// The largest difference of a colour channel between two frames, and the pixels off by more
// than `slack`.
struct Comparison {
    int worst = 0;  // largest channel difference
    int off = 0;    // pixels beyond the slack
};

Comparison Compare(SDL_Surface* a, SDL_Surface* b, int slack) {
    Comparison result;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const auto pa = static_cast<const std::uint32_t*>(a->pixels)[y * a->pitch / 4 + x];
            const auto pb = static_cast<const std::uint32_t*>(b->pixels)[y * b->pitch / 4 + x];
            int worst = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                worst = std::max(worst, std::abs(static_cast<int>((pa >> shift) & 255) -
                                                 static_cast<int>((pb >> shift) & 255)));
            }
            result.worst = std::max(result.worst, worst);
            result.off += worst > slack ? 1 : 0;
        }
    }
    return result;
}

// What SDL's software renderer draws: the picture scaled to the target's size (nearest pixel),
// turned grey when asked, the part copied with its colour and alpha modulated and blended.
SDL_Surface* Reference(const BlendSource& source, const SDL_Rect& target, const SDL_Rect& clip,
                       SDL_Color tint) {
    SDL_Surface* picture = Picture();
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, source.size.x, source.size.y, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(picture, &source.picture, scaled, nullptr);
    if (source.grey) {
        Desaturate(scaled);
    }
    SDL_Surface* frame = NewFrame();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, scaled);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderCopy(renderer, texture, &source.part, &target);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(picture);
    return frame;
}

// Pictures drawn by the blender must be the ones SDL's software renderer drew from the same
// pixels, within the rounding of the two ways of blending (three levels a channel: the blender
// premultiplies once and rounds, SDL tints, premultiplies and blends, truncating each step).
TEST(PixelBlenderTest, CopiesGiveTheFramesOfSdlsSoftwareRenderer) {
    const SDL_Rect everywhere{0, 0, kSize, kSize};
    const struct {
        const char* what;
        SDL_Rect picture;  // of the 16x12 picture
        SDL_Point size;    // drawn at
        SDL_Rect part;     // of the picture at that size
        SDL_Rect target;
        SDL_Rect clip;
        SDL_Color tint;
        bool grey;
    } cases[] = {
        {"unscaled",
         {0, 0, 16, 12},
         {16, 12},
         {0, 0, 16, 12},
         {5, 7, 16, 12},
         everywhere,
         {255, 255, 255, 255},
         false},
        {"a rectangle of the picture",
         {3, 2, 6, 8},
         {6, 8},
         {0, 0, 6, 8},
         {20, 20, 6, 8},
         everywhere,
         {255, 255, 255, 255},
         false},
        {"alpha modulated",
         {0, 0, 16, 12},
         {16, 12},
         {0, 0, 16, 12},
         {5, 7, 16, 12},
         everywhere,
         {255, 255, 255, 100},
         false},
        {"colour tinted",
         {0, 0, 16, 12},
         {16, 12},
         {0, 0, 16, 12},
         {5, 7, 16, 12},
         everywhere,
         {255, 120, 30, 255},
         false},
        {"colour and alpha",
         {0, 0, 16, 12},
         {16, 12},
         {0, 0, 16, 12},
         {5, 7, 16, 12},
         everywhere,
         {90, 200, 255, 180},
         false},
        {"scaled up",
         {0, 0, 16, 12},
         {45, 37},
         {0, 0, 45, 37},
         {3, 4, 45, 37},
         everywhere,
         {255, 255, 255, 255},
         false},
        {"scaled down",
         {0, 0, 16, 12},
         {7, 5},
         {0, 0, 7, 5},
         {30, 40, 7, 5},
         everywhere,
         {255, 255, 255, 255},
         false},
        {"cut at the frame's edges",
         {0, 0, 16, 12},
         {40, 30},
         {0, 0, 40, 30},
         {-9, 44, 40, 30},
         everywhere,
         {255, 255, 255, 255},
         false},
        {"cut by a clip",
         {0, 0, 16, 12},
         {40, 30},
         {0, 0, 40, 30},
         {10, 10, 40, 30},
         {17, 13, 20, 9},
         {255, 255, 255, 255},
         false},
        {"grey",
         {0, 0, 16, 12},
         {32, 24},
         {0, 0, 32, 24},
         {10, 10, 32, 24},
         everywhere,
         {200, 200, 200, 220},
         true},
        {"part of a fill",
         {0, 0, 16, 12},
         {40, 30},
         {0, 0, 17, 30},
         {8, 8, 17, 30},
         everywhere,
         {255, 255, 255, 255},
         false},
        {"a lower part, scaled",
         {0, 0, 16, 12},
         {40, 30},
         {0, 12, 40, 18},
         {8, 8, 40, 18},
         everywhere,
         {255, 255, 255, 255},
         false},
    };
    SDL_Surface* picture = Picture();
    const ArgbImage image = ArgbImage::Adopt(picture);
    PixelBlender blender;
    for (const auto& c : cases) {
        const BlendSource source{&image, c.picture, c.size, c.part, c.grey, {}};
        SDL_Surface* drawn = NewFrame();
        blender.Copy(PixelsOf(drawn), source, c.target, c.clip, c.tint, false);
        SDL_Surface* reference = Reference(source, c.target, c.clip, c.tint);
        const Comparison comparison = Compare(drawn, reference, 3);
        EXPECT_EQ(comparison.off, 0) << c.what << ": worst " << comparison.worst;
        SDL_Surface* untouched = NewFrame();
        EXPECT_GT(Compare(drawn, untouched, 2).off, 20) << c.what << ": something is drawn";
        SDL_FreeSurface(untouched);
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(reference);
    }
}

// An opaque picture copied without blending, and fills of plain colour, as SDL draws them.
TEST(PixelBlenderTest, OpaqueCopiesAndFillsGiveTheFramesOfSdlsSoftwareRenderer) {
    const SDL_Rect clip{4, 4, 50, 50};
    SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(opaque, nullptr, SDL_MapRGBA(opaque->format, 10, 200, 90, 255));
    const ArgbImage image = ArgbImage::Adopt(opaque);
    for (const SDL_Color colour :
         {SDL_Color{255, 255, 255, 255}, SDL_Color{30, 60, 250, 255}, SDL_Color{250, 20, 20, 90}}) {
        SDL_Surface* drawn = NewFrame();
        SDL_Surface* reference = NewFrame();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(reference);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        const SDL_Rect fill{40, -5, 30, 30};
        SDL_RenderFillRect(renderer, &fill);
        SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 10, 200, 90, 255));
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, green);
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture, colour.a);
        const SDL_Rect copied{2, 30, 8, 8};
        SDL_RenderCopy(renderer, texture, nullptr, &copied);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(green);
        SDL_DestroyRenderer(renderer);

        PixelBlender blender;
        PixelBlender::Fill(PixelsOf(drawn), fill, clip, colour);
        blender.Copy(PixelsOf(drawn), {&image, {0, 0, 8, 8}, {8, 8}, {0, 0, 8, 8}, false, {}},
                     copied, clip, colour, colour.a == 255);
        const Comparison comparison = Compare(drawn, reference, 2);
        EXPECT_EQ(comparison.off, 0) << "alpha " << int{colour.a} << ": worst " << comparison.worst;
        SDL_FreeSurface(drawn);
        SDL_FreeSurface(reference);
    }
}

// Pixel i of a picture drawn at another size takes the picture's pixel under the middle of its
// step, as SDL_BlitScaled takes it.
TEST(PixelBlenderTest, NearestTakesThePixelsSdlsScalingTakes) {
    SDL_Surface* row = SDL_CreateRGBSurfaceWithFormat(0, 37, 1, 32, SDL_PIXELFORMAT_RGBA32);
    for (int x = 0; x < row->w; ++x) {
        static_cast<std::uint32_t*>(row->pixels)[x] = static_cast<std::uint32_t>(x);
    }
    SDL_SetSurfaceBlendMode(row, SDL_BLENDMODE_NONE);
    for (const int drawn : {1, 5, 36, 37, 38, 80, 111, 300}) {
        SDL_Surface* scaled =
            SDL_CreateRGBSurfaceWithFormat(0, drawn, 1, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_BlitScaled(row, nullptr, scaled, nullptr);
        for (int x = 0; x < drawn; ++x) {
            EXPECT_EQ(PixelBlender::Nearest(x, 37, drawn),
                      static_cast<int>(static_cast<std::uint32_t*>(scaled->pixels)[x]))
                << x << " of " << drawn;
        }
        SDL_FreeSurface(scaled);
    }
    SDL_FreeSurface(row);
}

// A turned picture is drawn straight over the frame as if its turned bounds had first been
// filled into a transparent picture (each pixel from TurnedPicture's walk) and that picture
// then blended by SDL's software renderer; drawn in parts (clipped), it gives the same pixels
// as drawn whole.
TEST(PixelBlenderTest, TurnedPicturesGiveTheFramesOfTheirTurnedBoundsBlended) {
    SDL_Surface* straight = Picture();
    const ArgbImage image = ArgbImage::Adopt(Picture());
    PixelBlender blender;
    const struct {
        int step;
        bool mirrored;
        SDL_Point size;
        SDL_Color tint;
    } cases[] = {
        {20, false, {16, 12}, {255, 255, 255, 255}}, {64, false, {30, 20}, {255, 255, 255, 255}},
        {150, true, {24, 18}, {255, 200, 100, 200}}, {0, true, {16, 12}, {255, 255, 255, 255}},
        {128, false, {21, 9}, {255, 255, 255, 180}}, {128, true, {12, 12}, {255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        const engine::PictureTurn turn{c.step, c.mirrored};
        const engine::TurnedPicture turned({0, 0, 16, 12}, c.size.x, c.size.y, turn);
        const SDL_Point bounds = turned.Bounds();
        SDL_Surface* copy =
            SDL_CreateRGBSurfaceWithFormat(0, bounds.x, bounds.y, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < bounds.y; ++y) {
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) +
                                                         y * copy->pitch);
            turned.WalkRow(y, 0, bounds.x - 1, [&](int x, int column, int line) {
                std::memcpy(out + x,
                            static_cast<const std::uint8_t*>(straight->pixels) +
                                line * straight->pitch + column * 4,
                            4);
            });
        }
        const SDL_Rect target{6, 9, bounds.x, bounds.y};
        SDL_Surface* reference = NewFrame();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(reference);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, copy);
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, nullptr, &target);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(copy);

        const BlendSource source{&image, {0, 0, 16, 12}, c.size, {}, false, turn};
        SDL_Surface* whole = NewFrame();
        blender.Copy(PixelsOf(whole), source, target, {0, 0, kSize, kSize}, c.tint, false);
        SDL_Surface* parts = NewFrame();
        for (const SDL_Rect& clip : {SDL_Rect{0, 0, 17, kSize}, SDL_Rect{17, 0, kSize, 13},
                                     SDL_Rect{17, 13, kSize, kSize}}) {
            blender.Copy(PixelsOf(parts), source, target, clip, c.tint, false);
        }
        const Comparison comparison = Compare(whole, reference, 3);
        EXPECT_EQ(comparison.off, 0) << "step " << c.step << ": worst " << comparison.worst;
        EXPECT_EQ(Compare(whole, parts, 0).off, 0) << "step " << c.step;
        SDL_FreeSurface(whole);
        SDL_FreeSurface(parts);
        SDL_FreeSurface(reference);
    }
    SDL_FreeSurface(straight);
}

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

// Every way of blending rows (one pixel at a time, SSE2, AVX2: those this processor has) gives
// the same pixels, for rows read straight, through a column table (a picture scaled up, then
// down) and along a turned walk, of lengths that leave pixels over after the vector steps.
TEST(BlendRowsTest, EveryWayGivesTheSamePixels) {
    using engine::BlendRows;
    const ArgbImage image = ArgbImage::Adopt(Picture());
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
    const engine::TurnedPicture turned({0, 0, 16, 12}, 30, 22, {37, true});
    const engine::BlendTint tints[] = {
        {255, 255, 255, 255}, {255, 255, 255, 90}, {40, 180, 255, 200}};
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
    SDL_Surface* picture = Picture();
    const ArgbImage image = ArgbImage::Adopt(picture);
    const std::array<Vec2, 4> q = TurnedSquare({32, 32}, 20, 30);
    const std::array<Vec2, 4> uv{Vec2{0, 12}, Vec2{16, 12}, Vec2{16, 0}, Vec2{0, 0}};
    const SDL_Color tint{255, 255, 255, 160};
    SDL_Surface* drawn = NewFrame();
    const BlendSource source{&image, {0, 0, 16, 12}, {16, 12}, {}, false, {}};
    const SDL_Rect clip{0, 0, kSize, kSize};
    engine::TriangleBlender::Draw(PixelsOf(drawn), source, {q[0], q[1], q[2]},
                                  {uv[0], uv[1], uv[2]}, clip, tint);
    engine::TriangleBlender::Draw(PixelsOf(drawn), source, {q[0], q[2], q[3]},
                                  {uv[0], uv[2], uv[3]}, clip, tint);

    // The renderer drew polygons without blending into a transparent scratch picture, which
    // was then blended onto the frame with the tint.
    SDL_Surface* reference = NewFrame();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(reference);
    SDL_Surface* straight = Picture();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, straight);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_Texture* scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, kSize, kSize);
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

    const Comparison comparison = Compare(drawn, reference, 3);
    EXPECT_EQ(comparison.off, 0) << "worst " << comparison.worst;

    // Plain colour over a plain frame: any pixel blended twice would be darker than the rest.
    SDL_Surface* plain = NewFrame();
    SDL_FillRect(plain, nullptr, 0xffffffffu);
    const SDL_Color grey{0, 0, 0, 128};
    engine::TriangleBlender::Draw(PixelsOf(plain), {}, {q[0], q[1], q[2]}, {}, clip, grey);
    engine::TriangleBlender::Draw(PixelsOf(plain), {}, {q[0], q[2], q[3]}, {}, clip, grey);
    int inside = 0;
    int twice = 0;
    for (int i = 0; i < kSize * kSize; ++i) {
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
