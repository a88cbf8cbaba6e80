#pragma once

#include "engine/render/GreyScale.h"

#include <cstdint>

namespace engine {

// Arithmetic on premultiplied 0xAARRGGBB pixels. Two channels are worked on at once, one in each
// half of a 32-bit word (red and blue, alpha and green); products are divided by 255 rounded.
class PremultipliedPixel {
public:
    // A colour of straight channels, premultiplied.
    static constexpr std::uint32_t Of(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                      std::uint8_t a) {
        return std::uint32_t{a} << 24 | Times(r, a) << 16 | Times(g, a) << 8 | Times(b, a);
    }
    // `source` drawn over `target`: source + target * (1 - source alpha).
    static constexpr std::uint32_t Over(std::uint32_t source, std::uint32_t target) {
        return source + Scaled(target, 255 - (source >> 24));
    }
    // Every channel times `factor` / 255 (an alpha modulation).
    static constexpr std::uint32_t Scaled(std::uint32_t pixel, std::uint32_t factor) {
        std::uint32_t rb = (pixel & 0x00ff00ffu) * factor + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        std::uint32_t ag = ((pixel >> 8) & 0x00ff00ffu) * factor + 0x00800080u;
        ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
        return rb | ag;
    }
    // Each colour channel times its tint channel / 255, then every channel times `alpha` / 255.
    static constexpr std::uint32_t Tinted(std::uint32_t pixel, std::uint8_t r, std::uint8_t g,
                                          std::uint8_t b, std::uint8_t alpha) {
        const std::uint32_t coloured = (pixel & 0xff000000u) | Times((pixel >> 16) & 255, r) << 16 |
                                       Times((pixel >> 8) & 255, g) << 8 | Times(pixel & 255, b);
        return Scaled(coloured, alpha);
    }
    // The colour replaced by its luminance (GreyScale), alpha kept.
    static constexpr std::uint32_t Grey(std::uint32_t pixel) {
        const std::uint32_t grey =
            (GreyScale::kRed * ((pixel >> 16) & 255) + GreyScale::kGreen * ((pixel >> 8) & 255) +
             GreyScale::kBlue * (pixel & 255)) /
            1000;
        return (pixel & 0xff000000u) | grey << 16 | grey << 8 | grey;
    }

private:
    // a * b / 255, rounded.
    static constexpr std::uint32_t Times(std::uint32_t a, std::uint32_t b) {
        const std::uint32_t product = a * b + 128;
        return (product + (product >> 8)) >> 8;
    }
};

}  // namespace engine
