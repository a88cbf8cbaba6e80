/*
 * Turns the bytes of a PNG or JPEG file into tightly packed RGBA rows. The header is parsed by
 * hand first, which settles both the format and the claimed size before SDL_image is handed
 * anything. The decoded surface is then converted to one pixel layout, copied row by row and held
 * against the size the header gave. No state is kept between calls.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace engine {

namespace {

// The eight bytes every PNG starts with.
constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A big-endian number of `count` bytes at `at`.
int BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    // Nothing is bounds-checked here: the caller must know that `at + count` lies within `bytes`.
    // The bytes 01 02 give 0x0102, which is 258.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | bytes[at + i];
    }
    // A four-byte PNG field can exceed an int. Clamping keeps it a large positive number instead
    // of letting it turn negative.
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// True for the JPEG start-of-frame markers that carry the picture's size.
bool IsStartOfFrame(std::uint8_t marker) {
    // C4, C8 and CC lie inside the range but are not frame headers: Huffman tables, a reserved
    // marker and arithmetic-coding conditioning.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

std::optional<std::pair<int, int>> PictureDecoder::HeaderSize(std::span<const std::uint8_t> bytes) {
    // 24 bytes cover the signature (8), the chunk length (4), "IHDR" (4), the width (4) and the
    // height (4), so both reads below stay in range.
    if (bytes.size() >= 24 &&
        std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()) &&
        std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
        return std::pair{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    }
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        return std::nullopt;
    }
    // JPEG: walk the segments up to the first start-of-frame.
    std::size_t at = 2;
    // Each step needs the two marker bytes and the two length bytes.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        const auto length = static_cast<std::size_t>(BigEndian(bytes, at + 2, 2));
        if (IsStartOfFrame(marker)) {
            // After the length come one precision byte, the height at `at + 5` and the width at
            // `at + 7`. The height is stored first, hence the swapped reads.
            if (length < 7 || at + 9 > bytes.size()) {
                return std::nullopt;
            }
            return std::pair{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        if (length < 2) {
            return std::nullopt;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<Picture> PictureDecoder::Decode(std::span<const std::uint8_t> bytes, int maxSide,
                                              std::string& error) {
    const std::optional<std::pair<int, int>> size = HeaderSize(bytes);
    if (!size) {
        error = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    const auto [width, height] = *size;
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
        error = "picture of " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels is outside 1 to " + std::to_string(maxSide) + " a side";
        return std::nullopt;
    }
    // SDL takes the stream's size as an int, so the cast below must not overflow.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "picture too large";
        return std::nullopt;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The stream reads straight from `bytes` without a copy, and the loaders below leave closing
    // it to this method.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Only the decoder of the format the header named: guessing the format would hand a
    // download to decoders no avatar needs (the vector-picture one leaks on broken input).
    const bool png = bytes.size() >= kPngSignature.size() &&
                     std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
    SDL_Surface* loaded =
        stream ? (png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream)) : nullptr;
    if (stream) {
        SDL_RWclose(stream);
    }
    SDL_Surface* pixels =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) {
        SDL_FreeSurface(loaded);
    }
    // A failed stream, load or conversion arrives here as null.
    if (!pixels) {
        error = std::string("picture does not decode: ") + IMG_GetError();
        return std::nullopt;
    }
    Picture picture;
    picture.width = pixels->w;
    picture.height = pixels->h;
    // A surface's pitch may be wider than its pixels, so rows are copied one at a time to leave
    // the padding out.
    const auto rowBytes = static_cast<std::size_t>(pixels->w) * 4;
    picture.rgba.resize(rowBytes * static_cast<std::size_t>(pixels->h));
    const bool locked = SDL_LockSurface(pixels) == 0;
    if (locked) {
        for (int row = 0; row < pixels->h; ++row) {
            std::memcpy(picture.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                        static_cast<const std::uint8_t*>(pixels->pixels) +
                            static_cast<std::size_t>(row) * static_cast<std::size_t>(pixels->pitch),
                        rowBytes);
        }
        SDL_UnlockSurface(pixels);
    }
    SDL_FreeSurface(pixels);
    if (!locked || picture.width != width || picture.height != height) {
        error = "picture does not decode to the size its header names";
        return std::nullopt;
    }
    return picture;
}

}  // namespace engine
