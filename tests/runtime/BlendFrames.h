#pragma once

#include "engine/render/FramePixels.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace zeph_test {

// Small frames and a picture for the blending tests, and how far two frames are apart.
class BlendFrames {
public:
    static constexpr int kSize = 64;  // the frames compared are kSize x kSize

    // The largest difference of a colour channel between two frames, and the pixels off by
    // more than a slack.
    struct Comparison {
        int worst = 0;  // largest channel difference
        int off = 0;    // pixels beyond the slack
    };

    // A 16x12 straight-alpha RGBA32 picture of colour ramps with fully opaque, half and fully
    // transparent pixels mixed (the caller frees it).
    static SDL_Surface* Picture() {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 32, SDL_PIXELFORMAT_RGBA32);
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

    // A kSize x kSize ARGB8888 frame holding an opaque colour ramp, which every drawing starts
    // on (the caller frees it).
    static SDL_Surface* NewFrame() {
        SDL_Surface* frame =
            SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < frame->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(frame->pixels) +
                                                         y * frame->pitch);
            for (int x = 0; x < frame->w; ++x) {
                row[x] = 0xff000000u | static_cast<std::uint32_t>(x * 4) << 16 |
                         static_cast<std::uint32_t>(y * 3) << 8 | 0x40u;
            }
        }
        return frame;
    }

    // The pixels of a frame, to draw into.
    static engine::FramePixels PixelsOf(SDL_Surface* frame) {
        return {static_cast<std::uint32_t*>(frame->pixels), frame->pitch / 4, frame->w, frame->h};
    }

    // How far two kSize x kSize frames are apart, with `slack` levels a channel let through.
    static Comparison Compare(SDL_Surface* a, SDL_Surface* b, int slack) {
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
};

}  // namespace zeph_test
