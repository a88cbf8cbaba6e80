#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: its size and RGBA pixels, rows from the top.
struct Picture {
    int width = 0;                   // pixels
    int height = 0;                  // pixels
    std::vector<std::uint8_t> rgba;  // width × height × 4 bytes
};

// Decodes downloaded PNG and JPEG pictures. The size written in the picture's header is checked
// before any pixel is decoded, so a picture that claims to be huge costs nothing.
class PictureDecoder {
public:
    // The picture in `bytes`; nullopt and the reason in `error` when it is neither PNG nor JPEG,
    // its header names no size, either side is larger than `maxSide`, or it does not decode.
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, int maxSide,
                                         std::string& error);

private:
    // Width and height from a PNG or JPEG header; nullopt for anything else.
    static std::optional<std::pair<int, int>> HeaderSize(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
