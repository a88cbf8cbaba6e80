/*
 * Checks packed atlas pixels, an LZ4 block behind a small header, from the single decode up to the
 * atlas decoder that uses them. Pack and Pixels make input in memory, so a header can be made to
 * disagree with its block. SamePixels and SameImage compare results row by row, and LoadPng
 * supplies the reference image. The tests go from path naming and decoding, through a comparison
 * of each loaded atlas with its PNG, to the choice between packed file and PNG. Decoded surfaces
 * belong to the caller, which frees them.
 */
#include "engine/log/Log.h"
#include "engine/render/AtlasDecoder.h"
#include "engine/render/PackedPixels.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempAssets.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <lz4.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using engine::PackedPixels;

namespace {

// Packed pixels as tools/art writes them, with the header saying `width` x `height` and the
// block made of `pixels`.
std::vector<std::uint8_t> Pack(std::uint32_t width, std::uint32_t height,
                               const std::vector<std::uint8_t>& pixels) {
    // The header takes 12 bytes: four of magic, then width and height as 32-bit numbers, lowest
    // byte first. A width of 3 is stored as 3, 0, 0, 0.
    std::vector<std::uint8_t> bytes = {'R', 'G', 'B', 'A'};
    for (const std::uint32_t side : {width, height}) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(side >> shift));
        }
    }
    // LZ4_compressBound gives the worst-case size, so the compression cannot run out of room, even
    // for pixels that do not shrink.
    std::vector<char> block(
        static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(pixels.size()))));
    const int size =
        LZ4_compress_default(reinterpret_cast<const char*>(pixels.data()), block.data(),
                             static_cast<int>(pixels.size()), static_cast<int>(block.size()));
    // The buffer is larger than the result; only the `size` bytes written belong to the block, and
    // the rest would corrupt its end.
    bytes.insert(bytes.end(), block.begin(), block.begin() + size);
    return bytes;
}

// Distinct RGBA pixels, `count` of them.
std::vector<std::uint8_t> Pixels(int count) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < count * 4; ++i) {
        // The cast keeps the value modulo 256, so the first pixel is 11, 48, 85, 122. As 37 is
        // odd, all 256 byte values appear before any repeats: 64 pixels differ from one another,
        // then the pattern starts again.
        pixels.push_back(static_cast<std::uint8_t>(i * 37 + 11));
    }
    return pixels;
}

// True when two RGBA32 surfaces have the same size and pixels.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) {
        return false;
    }
    // Rows are compared one at a time because `pitch` may include padding after the pixels, and
    // the two surfaces may differ in it.
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

bool SameImage(const engine::ArgbImage& a, const engine::ArgbImage& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    for (int y = 0; y < a.Height(); ++y) {
        // The widths are known to be equal here, so reading a full row of `b` stays within its
        // bounds.
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) {
            return false;
        }
    }
    return true;
}

// The PNG image of an atlas, decoded to RGBA32.
SDL_Surface* LoadPng(const std::string& path) {
    const auto file = engine::Resources::Root() / path;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // A PNG may load in another pixel format, so it is converted before bytes are compared. When
    // loading fails the result is null, and SDL_FreeSurface accepts the null `loaded`. The caller
    // owns the surface returned.
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    return rgba;
}

TEST(PackedPixelsTest, PathsGoWithPngImagesOnly) {
    EXPECT_EQ(PackedPixels::PathFor("sprites/ui.png"), "sprites/ui.rgba.lz4");
    EXPECT_EQ(PackedPixels::PathFor("sprites/ui.jpg"), "");
    // An extension with no name before it gives no path, just as another image type does.
    EXPECT_EQ(PackedPixels::PathFor(".png"), "");
}

TEST(PackedPixelsTest, DecodesItsPixelsAndRefusesWhatDoesNotMatchItsHeader) {
    const std::vector<std::uint8_t> six = Pixels(6);
    std::vector<std::uint8_t> good = Pack(3, 2, six);
    std::string error;
    SDL_Surface* decoded = PackedPixels::Decode(good, error);
    ASSERT_NE(decoded, nullptr) << error;
    EXPECT_EQ(decoded->w, 3);
    EXPECT_EQ(decoded->h, 2);
    EXPECT_EQ(decoded->format->format, SDL_PIXELFORMAT_RGBA32);
    // One comparison over all 24 bytes works only if the rows are packed without padding, 3 * 4 =
    // 12 bytes each.
    EXPECT_EQ(std::memcmp(decoded->pixels, six.data(), six.size()), 0);
    SDL_FreeSurface(decoded);

    std::vector<std::uint8_t> otherMagic = good;
    otherMagic[3] = 'X';
    std::vector<std::uint8_t> cut = good;
    cut.pop_back();
    // Each entry breaks one thing. Eight bytes hold the magic and the width but no height. Six
    // pixels make 24 bytes, while a 3 x 3 header asks for 36 and a 3 x 1 header for 12, so a block
    // must match its header exactly, not merely be large enough.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } refused[] = {
        {"another magic", otherMagic},
        {"half a header", std::vector<std::uint8_t>(good.begin(), good.begin() + 8)},
        {"no width", Pack(0, 2, {})},
        {"a side above the limit", Pack(PackedPixels::kMaxSide + 1, 1, Pixels(4097))},
        {"a block cut short", cut},
        {"a block too small for the header", Pack(3, 3, six)},
        {"a block too large for the header", Pack(3, 1, six)},
    };
    for (const auto& c : refused) {
        // Cleared for each case, so that a message left by the one before cannot pass for this
        // one's.
        error.clear();
        EXPECT_EQ(PackedPixels::Decode(c.bytes, error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// The committed packed pixels are those of the PNG images they are made from.
TEST(PackedPixelsTest, EveryCommittedAtlasIsPackedWithItsImagesPixels) {
    engine::SpriteLibrary library;
    // Without at least one atlas the loop below would check nothing and the test would pass.
    ASSERT_GT(library.LoadFolder("sprites"), 0);
    for (const engine::SpriteAtlas& atlas : library.Atlases()) {
        const auto bytes = engine::Resources::LoadBytes(PackedPixels::PathFor(atlas.imagePath));
        // Has to stop the test here, since `*bytes` is read below.
        ASSERT_TRUE(bytes) << atlas.imagePath << " has no packed pixels (tools/art/packed.py)";
        std::string error;
        SDL_Surface* packed = PackedPixels::Decode(*bytes, error);
        SDL_Surface* png = LoadPng(atlas.imagePath);
        ASSERT_NE(packed, nullptr) << error;
        ASSERT_NE(png, nullptr) << IMG_GetError();
        EXPECT_TRUE(SamePixels(*packed, *png))
            << atlas.imagePath << ": re-make tools/art/packed.py";
        SDL_FreeSurface(packed);
        SDL_FreeSurface(png);
    }
}

// The atlas decoder reads the packed pixels when they decode and the PNG image otherwise.
TEST(PackedPixelsTest, TheAtlasDecoderPrefersThePackedPixelsAndFallsBackToTheImage) {
    // The readable packed file is 2 x 1 pixels, unlike the atlas image, so the decoded width tells
    // which source was used. The broken one ends one byte into its width.
    const struct {
        const char* what;
        bool write;                       // a packed file is written for the "ui" atlas
        std::vector<std::uint8_t> bytes;  // its content
        int width;                        // width of the pixels decoded (0: the PNG's)
        bool warned;                      // a warning names the packed file
    } cases[] = {
        {"readable packed pixels", true, Pack(2, 1, Pixels(2)), 2, false},
        {"broken packed pixels", true, {'R', 'G', 'B', 'A', 1}, 0, true},
        {"no packed pixels", false, {}, 0, false},
    };
    for (const auto& c : cases) {
        zeph_test::TempAssets assets({"sprites"});
        const std::filesystem::path packed = engine::Resources::Root() / "sprites/ui.rgba.lz4";
        // Clears the way for the case without a packed file; removing a file that does not exist
        // is no error.
        std::filesystem::remove(packed);
        if (c.write) {
            assets.Write("sprites/ui.rgba.lz4", std::string(c.bytes.begin(), c.bytes.end()));
        }
        engine::SpriteLibrary library;
        ASSERT_GT(library.LoadFolder("sprites"), 0);
        int ui = -1;
        for (std::size_t i = 0; i < library.Atlases().size(); ++i) {
            // Keeps the index of the atlas named "ui", or -1 if there is none, which the check
            // below catches before the index is used.
            ui = library.Atlases()[i].name == "ui" ? static_cast<int>(i) : ui;
        }
        ASSERT_GE(ui, 0);
        // The capture has to exist before the decoder runs, or a warning given while decoding
        // would be missed.
        engine::LogCapture log;
        engine::AtlasDecoder decoder(library);
        const engine::ArgbImage* pixels = decoder.Pixels(ui);
        ASSERT_NE(pixels, nullptr) << c.what;
        const engine::ArgbImage png = engine::ArgbImage::Adopt(
            LoadPng(library.Atlases()[static_cast<std::size_t>(ui)].imagePath));
        ASSERT_FALSE(png.Empty());
        if (c.width > 0) {
            EXPECT_EQ(pixels->Width(), c.width) << c.what;
        } else {
            EXPECT_TRUE(SameImage(*pixels, png)) << c.what;
        }
        // Checked both ways: a broken packed file must be reported, while a missing one falls back
        // to the PNG without a warning.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "ui.rgba.lz4"), c.warned) << c.what;
    }
}

}  // namespace
