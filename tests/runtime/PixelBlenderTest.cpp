/*
 * Draws the same thing twice, once with PixelBlender and once with an SDL software renderer, and
 * compares the two frames within a small limit. Both sides start from BlendFrames::NewFrame, so
 * what differs afterwards comes from the drawing. Upright copies get their SDL side from
 * Reference, while fills and turned pictures build theirs inside the test. Grey is worked out by
 * Desaturate before SDL tints and blends. The nearest-pixel rule is checked apart from blending,
 * by comparing column numbers. Surfaces are raw SDL pointers freed by hand, apart from those given
 * to ArgbImage::Adopt.
 */
#include "engine/render/ArgbImage.h"
#include "engine/render/GreyScale.h"
#include "engine/render/PixelBlender.h"
#include "engine/render/TurnedPicture.h"
#include "tests/runtime/BlendFrames.h"

#include <cstdint>
#include <cstring>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using engine::ArgbImage;
using engine::BlendSource;
using engine::PixelBlender;
using zeph_test::BlendFrames;

namespace {

// Turns a straight RGBA32 surface grey in place, as the grey material draws it.
void Desaturate(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        // Each row is found through the pitch, since a surface's rows may be longer in bytes than
        // four times its width.
        auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, p += 4) {
            // The weights are in thousandths and the division drops the fraction. RGBA32 stores
            // the bytes as red, green, blue, alpha on any machine, so p[3] is alpha and keeps its
            // value.
            const int grey = (engine::GreyScale::kRed * p[0] + engine::GreyScale::kGreen * p[1] +
                              engine::GreyScale::kBlue * p[2]) /
                             1000;
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(grey);
        }
    }
}

// What SDL's software renderer draws: the picture scaled to the target's size (nearest pixel),
// turned grey when asked, the part copied with its colour and alpha modulated and blended.
SDL_Surface* Reference(const BlendSource& source, const SDL_Rect& target, const SDL_Rect& clip,
                       SDL_Color tint) {
    SDL_Surface* picture = BlendFrames::Picture();
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, source.size.x, source.size.y, 32, SDL_PIXELFORMAT_RGBA32);
    // SDL gives a surface with an alpha channel the BLEND mode by default. Blending into the empty
    // scaled surface would multiply the colours by their alpha here and then again in the
    // renderer, so this blit has to copy the pixels as they are.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(picture, &source.picture, scaled, nullptr);
    // Grey must be made before the texture exists, because the renderer applies the tint while
    // copying: the tint then colours the grey, instead of being averaged away with the picture's
    // own colours.
    if (source.grey) {
        Desaturate(scaled);
    }
    SDL_Surface* frame = BlendFrames::NewFrame();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, scaled);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, &clip);
    // In the cases below the part and the target have equal sizes, so this copy does not scale;
    // the blit above has done all the scaling.
    SDL_RenderCopy(renderer, texture, &source.part, &target);
    // SDL may queue draw commands, so they are flushed into the frame before its pixels are read.
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    // The renderer draws into the frame without owning it, so the frame outlives it. The caller
    // frees the returned surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(picture);
    return frame;
}

// Pictures drawn by the blender must be the ones SDL's software renderer drew from the same
// pixels, within the rounding of the two ways of blending (three levels a channel: the blender
// premultiplies once and rounds, SDL tints, premultiplies and blends, truncating each step).
TEST(PixelBlenderTest, CopiesGiveTheFramesOfSdlsSoftwareRenderer) {
    const SDL_Rect everywhere{0, 0, BlendFrames::kSize, BlendFrames::kSize};
    const struct {
        const char* what;
        SDL_Rect picture;  // of the 16x12 picture
        SDL_Point size;    // drawn at
        // For "part of a fill" this is the first 17 of 40 columns. The last one, column 16, shows
        // picture column 6 (16.5 * 16 / 40 = 6.6), so the scale follows the full size and not the
        // part.
        SDL_Rect part;     // of the picture at that size
        // In frame pixels, and it may start outside the frame: with x = -9 the first nine columns
        // of the scaled picture are dropped, and the rest must not shift.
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
    SDL_Surface* picture = BlendFrames::Picture();
    const ArgbImage image = ArgbImage::Adopt(picture);
    // One blender serves all the cases in turn, so whatever it might keep from one copy must not
    // show in the next, where size, tint or grey differ.
    PixelBlender blender;
    for (const auto& c : cases) {
        // The empty last member is the turn: these pictures are drawn upright.
        const BlendSource source{&image, c.picture, c.size, c.part, c.grey, {}};
        SDL_Surface* drawn = BlendFrames::NewFrame();
        blender.Copy(BlendFrames::PixelsOf(drawn), source, c.target, c.clip, c.tint, false);
        SDL_Surface* reference = Reference(source, c.target, c.clip, c.tint);
        const BlendFrames::Comparison comparison = BlendFrames::Compare(drawn, reference, 3);
        EXPECT_EQ(comparison.off, 0) << c.what << ": worst " << comparison.worst;
        // Two frames on which nothing was drawn would also agree, so the result must differ
        // clearly from a fresh frame too. The smallest target is 7 x 5 = 35 pixels; a new case
        // much smaller than that could miss the threshold of 20.
        SDL_Surface* untouched = BlendFrames::NewFrame();
        EXPECT_GT(BlendFrames::Compare(drawn, untouched, 2).off, 20)
            << c.what << ": something is drawn";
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
    // White leaves the picture's colour alone, the second colour tints it while staying opaque,
    // and the third has alpha 90 and so needs real blending.
    for (const SDL_Color colour :
         {SDL_Color{255, 255, 255, 255}, SDL_Color{30, 60, 250, 255}, SDL_Color{250, 20, 20, 90}}) {
        SDL_Surface* drawn = BlendFrames::NewFrame();
        SDL_Surface* reference = BlendFrames::NewFrame();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(reference);
        SDL_RenderSetClipRect(renderer, &clip);
        // A renderer's draw blend mode is NONE by default, and the fill with alpha 90 would then
        // replace the frame's pixels instead of mixing with them.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        // Cut on three sides: columns 40..70 end at the clip's right edge 54, and rows -5..25
        // begin at its top edge 4, which leaves 14 x 21 pixels.
        const SDL_Rect fill{40, -5, 30, 30};
        SDL_RenderFillRect(renderer, &fill);
        // A second surface with the same colour as the adopted one, so that SDL's side does not
        // depend on what ArgbImage does with its pixels.
        SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 10, 200, 90, 255));
        // The texture takes over the surface's blend mode, which is BLEND by default for a format
        // with alpha, so the alpha set below takes effect.
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, green);
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture, colour.a);
        // Columns 2..10 lose their first two to the clip, which starts at 4, so 6 x 8 pixels
        // remain. They do not touch the fill.
        const SDL_Rect copied{2, 30, 8, 8};
        SDL_RenderCopy(renderer, texture, nullptr, &copied);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(green);
        SDL_DestroyRenderer(renderer);

        PixelBlender blender;
        PixelBlender::Fill(BlendFrames::PixelsOf(drawn), fill, clip, colour);
        // The last argument asks for a copy without blending. That gives the right pixels only
        // when picture and tint are both opaque, so it is switched off for the colour with alpha
        // 90.
        blender.Copy(BlendFrames::PixelsOf(drawn),
                     {&image, {0, 0, 8, 8}, {8, 8}, {0, 0, 8, 8}, false, {}}, copied, clip, colour,
                     colour.a == 255);
        const BlendFrames::Comparison comparison = BlendFrames::Compare(drawn, reference, 2);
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
        // Each pixel holds its own column number, so a scaled pixel tells which column it was
        // taken from.
        static_cast<std::uint32_t*>(row->pixels)[x] = static_cast<std::uint32_t>(x);
    }
    // The numbers 0 to 36 leave the alpha byte at 0 on a little-endian machine. Blended, such
    // pixels would add nothing, so they must be copied raw.
    SDL_SetSurfaceBlendMode(row, SDL_BLENDMODE_NONE);
    // Covers shrinking, the same size, one pixel less and more, and enlarging by whole and uneven
    // factors. Drawn 1 wide, the pixel takes column 18 (0.5 * 37 = 18.5); drawn 111 wide, pixel 4
    // takes column 1 (4.5 * 37 / 111 = 1.5).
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

// A turned picture (grey or not) is drawn straight over the frame as if its turned bounds had
// first been filled into a transparent picture (each pixel from TurnedPicture's walk) and that
// picture then blended by SDL's software renderer; drawn in parts (clipped), it gives the same
// pixels as drawn whole.
TEST(PixelBlenderTest, TurnedPicturesGiveTheFramesOfTheirTurnedBoundsBlended) {
    // Two separate pictures: this one keeps the plain RGBA bytes from which the reference is
    // filled, the other goes to ArgbImage::Adopt.
    SDL_Surface* straight = BlendFrames::Picture();
    const ArgbImage image = ArgbImage::Adopt(BlendFrames::Picture());
    PixelBlender blender;
    const struct {
        int step;
        bool mirrored;
        // The size before turning; the target takes its size from the turned bounds instead.
        SDL_Point size;
        SDL_Color tint;
        bool grey;
    } cases[] = {
        {20, false, {16, 12}, {255, 255, 255, 255}, false},
        {64, false, {30, 20}, {255, 255, 255, 255}, false},
        {150, true, {24, 18}, {255, 200, 100, 200}, false},
        {0, true, {16, 12}, {255, 255, 255, 255}, false},
        {128, false, {21, 9}, {255, 255, 255, 180}, false},
        {128, true, {12, 12}, {255, 255, 255, 255}, false},
        {40, false, {20, 14}, {230, 230, 230, 200}, true},
    };
    for (const auto& c : cases) {
        const engine::PictureTurn turn{c.step, c.mirrored};
        const engine::TurnedPicture turned({0, 0, 16, 12}, c.size.x, c.size.y, turn);
        const SDL_Point bounds = turned.Bounds();
        // SDL creates the surface with all bytes zero. Pixels of the bounds that the turned
        // picture does not reach stay transparent, and the frame shows through there.
        SDL_Surface* copy =
            SDL_CreateRGBSurfaceWithFormat(0, bounds.x, bounds.y, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < bounds.y; ++y) {
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(copy->pixels) +
                                                         y * copy->pitch);
            // The last column is inclusive, hence bounds.x - 1. The callback gets a place in the
            // bounds (x) and the picture pixel that belongs there (column, line).
            turned.WalkRow(y, 0, bounds.x - 1, [&](int x, int column, int line) {
                std::memcpy(out + x,
                            static_cast<const std::uint8_t*>(straight->pixels) +
                                line * straight->pitch + column * 4,
                            4);
            });
        }
        const SDL_Rect target{6, 9, bounds.x, bounds.y};
        SDL_Surface* reference = BlendFrames::NewFrame();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(reference);
        if (c.grey) {
            Desaturate(copy);
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, copy);
        SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(texture, c.tint.a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, nullptr, &target);
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(copy);

        // The part stays empty for a turned picture, as the target spans its whole turned bounds.
        const BlendSource source{&image, {0, 0, 16, 12}, c.size, {}, c.grey, turn};
        SDL_Surface* whole = BlendFrames::NewFrame();
        blender.Copy(BlendFrames::PixelsOf(whole), source, target,
                     {0, 0, BlendFrames::kSize, BlendFrames::kSize}, c.tint, false);
        SDL_Surface* parts = BlendFrames::NewFrame();
        // The three clips cover the frame without overlapping; a pixel in two of them would be
        // blended twice. The target starts at (6, 9), so the seams at 17 and 13 lie 11 columns and
        // 4 rows inside it. Some clips reach past the frame's edge on purpose of simplicity, and
        // the copy is cut there as well.
        for (const SDL_Rect& clip :
             {SDL_Rect{0, 0, 17, BlendFrames::kSize}, SDL_Rect{17, 0, BlendFrames::kSize, 13},
              SDL_Rect{17, 13, BlendFrames::kSize, BlendFrames::kSize}}) {
            blender.Copy(BlendFrames::PixelsOf(parts), source, target, clip, c.tint, false);
        }
        const BlendFrames::Comparison comparison = BlendFrames::Compare(whole, reference, 3);
        EXPECT_EQ(comparison.off, 0) << "step " << c.step << ": worst " << comparison.worst;
        // No tolerance here: a copy that starts in the middle of a row must pick the same picture
        // pixels and round the same way as one that starts at its edge.
        EXPECT_EQ(BlendFrames::Compare(whole, parts, 0).off, 0) << "step " << c.step;
        SDL_FreeSurface(whole);
        SDL_FreeSurface(parts);
        SDL_FreeSurface(reference);
    }
    SDL_FreeSurface(straight);
}

}  // namespace
