#include "engine/render/PixelBlender.h"

#include "engine/render/BlendRows.h"
#include "engine/render/PremultipliedPixel.h"
#include "engine/render/TurnedPicture.h"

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

// SDL's nearest-pixel steps from a picture `size` large to one `drawn` large: pixel i of the
// drawn one takes pixel (step / 2 + i * step) >> 16, step being size / drawn in 16.16 fixed
// point.
struct NearestSteps {
    NearestSteps(int size, int drawn)
        : same(size == drawn), step(same ? 0 : (static_cast<std::uint64_t>(size) << 16) / drawn) {}
    int At(int index) const {
        return same ? index
                    : static_cast<int>((step / 2 + static_cast<std::uint64_t>(index) * step) >> 16);
    }

    bool same;           // no scaling
    std::uint64_t step;  // the step
};

}  // namespace

int PixelBlender::Nearest(int index, int size, int drawn) {
    return NearestSteps(size, drawn).At(index);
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

void PixelBlender::LevelColumns(const TurnedRow& walk, int start, int count, int& first,
                                int& columns) {
    // The walk moves across one line: the pixels that land in the picture are one run.
    _columns.clear();
    first = start;
    std::int64_t u = walk.u;
    for (int x = start; x < start + count; ++x, u += walk.stepU) {
        const std::int64_t column = u >> 16;
        if (column >= 0 && column < walk.columns) {
            if (_columns.empty()) {
                first = x;
            }
            _columns.push_back(walk.firstColumn + walk.direction * static_cast<int>(column));
        }
    }
    columns = static_cast<int>(_columns.size());
}

void PixelBlender::Copy(FramePixels frame, const BlendSource& source, const SDL_Rect& target,
                        const SDL_Rect& clip, SDL_Color colour, bool opaque) {
    SDL_Rect cut{};
    const ArgbImage* image = source.image;
    if (!image || image->Empty() || colour.a == 0 || target.w <= 0 || target.h <= 0 ||
        source.size.x <= 0 || source.size.y <= 0 || !Cut(frame, target, clip, cut)) {
        return;
    }
    const BlendTint tint{colour.r, colour.g, colour.b, colour.a};
    const auto row = [&](int y) {
        return frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride;
    };
    _samples.resize(static_cast<std::size_t>(cut.w));
    std::uint32_t* samples = _samples.data();
    if (source.turn != PictureTurn{}) {
        const TurnedPicture turned(source.picture, source.size.x, source.size.y, source.turn);
        // The row a level turn's columns were made for, and where they are.
        std::int64_t levelU = 0;
        int levelStart = -1;
        int levelCount = 0;
        int levelFirst = 0;
        int levelColumns = 0;
        for (int y = cut.y; y < cut.y + cut.h; ++y) {
            std::uint32_t* out = row(y) + target.x;
            if (source.grey) {
                // The grey material's rows are gathered first, then blended as upright ones.
                std::fill_n(samples, cut.w, 0u);
                turned.WalkRow(y - target.y, cut.x - target.x, cut.x + cut.w - 1 - target.x,
                               [&](int x, int column, int line) {
                                   samples[x + target.x - cut.x] =
                                       PremultipliedPixel::Grey(image->Row(line)[column]);
                               });
                BlendRows::Blend(row(y) + cut.x, samples, nullptr, cut.w, tint);
                continue;
            }
            TurnedRow walk;
            walk.image = image->Row(0);
            walk.stride = image->Stride();
            int start = 0;
            int count = 0;
            if (!turned.Row(y - target.y, cut.x - target.x, cut.x + cut.w - 1 - target.x, walk,
                            start, count)) {
                continue;
            }
            if (walk.stepV != 0) {
                BlendRows::BlendTurned(out + start, walk, count, tint);
                continue;
            }
            // A level turn (half turns, mirrors) takes each row from one image line, through
            // columns that are the same for every row that starts alike.
            const std::int64_t line = walk.v >> 16;
            if (line < 0 || line >= walk.lines) {
                continue;
            }
            if (walk.u != levelU || start != levelStart || count != levelCount) {
                levelU = walk.u;
                levelStart = start;
                levelCount = count;
                LevelColumns(walk, start, count, levelFirst, levelColumns);
            }
            if (levelColumns > 0) {
                BlendRows::Blend(out + levelFirst,
                                 image->Row(walk.firstLine + static_cast<int>(line)),
                                 _columns.data(), levelColumns, tint);
            }
        }
        return;
    }
    const SDL_Rect& picture = source.picture;
    const SDL_Rect& part = source.part;
    // Each pixel drawn is taken from the part at the target's size, the part from the picture at
    // its drawn size: the two nearest-pixel steps of a picture scaled once and then copied or
    // scaled again.
    const NearestSteps partAcross(part.w, target.w);
    const NearestSteps partDown(part.h, target.h);
    const NearestSteps pictureAcross(picture.w, source.size.x);
    const NearestSteps pictureDown(picture.h, source.size.y);
    _columns.resize(static_cast<std::size_t>(cut.w));
    for (int x = 0; x < cut.w; ++x) {
        const int atSize = part.x + partAcross.At(cut.x + x - target.x);
        _columns[static_cast<std::size_t>(x)] =
            std::clamp(picture.x + pictureAcross.At(std::clamp(atSize, 0, source.size.x - 1)), 0,
                       image->Width() - 1);
    }
    const int* columns = _columns.data();
    const bool contiguous = _columns.back() - _columns.front() == cut.w - 1;
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        const int atSize = part.y + partDown.At(y - target.y);
        const int line =
            std::clamp(picture.y + pictureDown.At(std::clamp(atSize, 0, source.size.y - 1)), 0,
                       image->Height() - 1);
        const std::uint32_t* pixels = image->Row(line);
        std::uint32_t* out = row(y) + cut.x;
        if (source.grey) {
            for (int x = 0; x < cut.w; ++x) {
                samples[x] = PremultipliedPixel::Grey(pixels[columns[x]]);
            }
            BlendRows::Blend(out, samples, nullptr, cut.w, tint);
        } else if (contiguous && opaque && tint.Plain()) {
            std::memcpy(out, pixels + columns[0], static_cast<std::size_t>(cut.w) * 4);
        } else if (contiguous) {
            BlendRows::Blend(out, pixels + columns[0], nullptr, cut.w, tint);
        } else {
            BlendRows::Blend(out, pixels, columns, cut.w, tint);
        }
    }
}

}  // namespace engine
