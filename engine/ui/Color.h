#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A colour with alpha, each channel from 0 to 1.
struct Color {
    float r = 1;  // red
    float g = 1;  // green
    float b = 1;  // blue
    float a = 1;  // alpha (opacity)

    // A colour from 8-bit channels.
    static Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
    // Parses "#RRGGBB" or "#RRGGBBAA"; false when the text is neither.
    static bool Parse(std::string_view text, Color& out);
    // The colour as "#RRGGBBAA".
    std::string ToHex() const;
    // A channel as an 8-bit value (clamped, rounded).
    static std::uint8_t ToByte(float channel);
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
