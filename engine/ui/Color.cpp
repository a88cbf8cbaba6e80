/*
 * Converts colours between 8-bit channels, hex text and floats. Parse reads byte pairs and hands
 * them to FromBytes, while ToHex sends each float through ToByte, so a parsed colour writes back
 * the same bytes.
 */
#include "engine/ui/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

Color Color::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool Color::Parse(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    // Alpha starts at 255, so the seven-character form comes out opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned value = 0;
        auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        // The end check rejects pairs such as "1G", where from_chars succeeds after one digit; out
        // is still untouched here.
        if (ec != std::errc() || end != first + 2) {
            return false;
        }
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::uint8_t Color::ToByte(float channel) {
    // Infinity gives 0 too, not 255.
    if (!std::isfinite(channel)) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::string Color::ToHex() const {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b),
                  ToByte(a));
    return text;
}

}  // namespace engine
