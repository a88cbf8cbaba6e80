#include "engine/render/PixelBlender.h"

#include "engine/render/PremultipliedPixel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// `area` cut to `clip` and to the frame; false when nothing is left.
bool Cut(const FramePixels& frame, const SDL_Rect& area, const SDL_Rect& clip, SDL_Rect& cut) {
    const SDL_Rect whole{0, 0, frame.width, frame.height};
    SDL_Rect inside{};
    return SDL_IntersectRect(&clip, &whole, &inside) && SDL_IntersectRect(&area, &inside, &cut);
}

// Blends one row of source pixels (taken through `columns`) onto the frame, each changed by
// `change` first.
template <class TChange>
void BlendRow(std::uint32_t* out, const std::uint32_t* row, const int* columns, int count,
              TChange change) {
    for (int x = 0; x < count; ++x) {
        const std::uint32_t pixel = change(row[columns[x]]);
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255) {
            out[x] = pixel;
        } else if (alpha != 0) {
            out[x] = PremultipliedPixel::Over(pixel, out[x]);
        }
    }
}

}  // namespace

int PixelBlender::Nearest(int index, int size, int drawn) {
    if (size == drawn) {
        return index;
    }
    const std::uint64_t step = (static_cast<std::uint64_t>(size) << 16) / drawn;
    return static_cast<int>((step / 2 + static_cast<std::uint64_t>(index) * step) >> 16);
}

void PixelBlender::Fill(FramePixels frame, const SDL_Rect& area, const SDL_Rect& clip,
                        SDL_Color colour) {
    SDL_Rect cut{};
    if (colour.a == 0 || !Cut(frame, area, clip, cut)) {
        return;
    }
    const std::uint32_t pixel = PremultipliedPixel::Of(colour.r, colour.g, colour.b, colour.a);
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        std::uint32_t* out = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride + cut.x;
        if (colour.a == 255) {
            std::fill_n(out, cut.w, pixel);
        } else {
            for (int x = 0; x < cut.w; ++x) {
                out[x] = PremultipliedPixel::Over(pixel, out[x]);
            }
        }
    }
}

void PixelBlender::Copy(FramePixels frame, const BlendSource& source, const SDL_Rect& target,
                        const SDL_Rect& clip, SDL_Color tint, bool opaque) {
    SDL_Rect cut{};
    const ArgbImage* image = source.image;
    if (!image || image->Empty() || tint.a == 0 || target.w <= 0 || target.h <= 0 ||
        source.size.x <= 0 || source.size.y <= 0 || !Cut(frame, target, clip, cut)) {
        return;
    }
    const SDL_Rect& picture = source.picture;
    const SDL_Rect& part = source.part;
    // Each pixel drawn is taken from the part at the target's size, the part from the picture at
    // its drawn size: the two nearest-pixel steps of a picture scaled once and then copied or
    // scaled again.
    const auto sourceIndex = [](int drawnIndex, int partStart, int partSize, int targetSize,
                                int pictureStart, int pictureSize, int size) {
        const int atSize = partStart + Nearest(drawnIndex, partSize, targetSize);
        return pictureStart + Nearest(std::clamp(atSize, 0, size - 1), pictureSize, size);
    };
    _columns.resize(static_cast<std::size_t>(cut.w));
    for (int x = 0; x < cut.w; ++x) {
        _columns[static_cast<std::size_t>(x)] =
            std::clamp(sourceIndex(cut.x + x - target.x, part.x, part.w, target.w, picture.x,
                                   picture.w, source.size.x),
                       0, image->Width() - 1);
    }
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255;
    const bool contiguous = _columns.back() - _columns.front() == cut.w - 1;
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        const int line = std::clamp(sourceIndex(y - target.y, part.y, part.h, target.h, picture.y,
                                                picture.h, source.size.y),
                                    0, image->Height() - 1);
        const std::uint32_t* row = image->Row(line);
        std::uint32_t* out = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride + cut.x;
        const int* columns = _columns.data();
        if (opaque && plain && tint.a == 255 && !source.grey && contiguous) {
            std::memcpy(out, row + columns[0], static_cast<std::size_t>(cut.w) * 4);
        } else if (source.grey) {
            BlendRow(out, row, columns, cut.w, [&](std::uint32_t p) {
                return PremultipliedPixel::Tinted(PremultipliedPixel::Grey(p), tint.r, tint.g,
                                                  tint.b, tint.a);
            });
        } else if (!plain) {
            BlendRow(out, row, columns, cut.w, [&](std::uint32_t p) {
                return PremultipliedPixel::Tinted(p, tint.r, tint.g, tint.b, tint.a);
            });
        } else if (tint.a != 255) {
            BlendRow(out, row, columns, cut.w,
                     [&](std::uint32_t p) { return PremultipliedPixel::Scaled(p, tint.a); });
        } else {
            BlendRow(out, row, columns, cut.w, [](std::uint32_t p) { return p; });
        }
    }
}

}  // namespace engine
