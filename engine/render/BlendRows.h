#pragma once

#include <cstdint>

namespace engine {

// How a picture's pixels are tinted as they are drawn: the colour channels, then all four, times
// a factor / 255 (PremultipliedPixel::Tinted).
struct BlendTint {
    std::uint8_t r = 255;  // red factor
    std::uint8_t g = 255;  // green factor
    std::uint8_t b = 255;  // blue factor
    std::uint8_t a = 255;  // factor of every channel

    // True when the tint changes nothing.
    bool Plain() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// One row of a turned picture being walked (TurnedPicture): pixel x of the row takes, while
// (u >> 16, v >> 16) lies in the picture's columns x lines, the image pixel at line
// firstLine + (v >> 16) and column firstColumn + direction * (u >> 16); u and v move by stepU
// and stepV (16.16 fixed point) from one pixel to the next.
struct TurnedRow {
    const std::uint32_t* image = nullptr;  // the image's first pixel
    int stride = 0;                        // image pixels from one line to the next
    std::int64_t u = 0;                    // the position of the row's first pixel drawn
    std::int64_t v = 0;
    std::int64_t stepU = 0;  // the steps
    std::int64_t stepV = 0;
    int columns = 0;      // the picture's width
    int lines = 0;        // and height
    int firstColumn = 0;  // image column of the picture's column 0
    int direction = 1;    // image columns per picture column
    int firstLine = 0;    // image line of the picture's line 0
};

// Rows of premultiplied pixels blended over a frame's row (PremultipliedPixel::Over), with the
// widest vector instructions the processor has (AVX2, else SSE2, else one pixel at a time).
// Every way gives the same pixels.
class BlendRows {
public:
    // The ways rows can be blended, widest last.
    enum class Way { OneByOne, Sse2, Avx2 };

    // Blends `count` pixels: out[x] gets row[columns[x]] (row[x] when `columns` is nullptr),
    // tinted. The columns run one way (a picture scaled, maybe mirrored).
    static void Blend(std::uint32_t* out, const std::uint32_t* row, const int* columns, int count,
                      const BlendTint& tint);
    // Blends `count` pixels of a turned row onto out[0..count): transparent where the walk lies
    // outside the picture.
    static void BlendTurned(std::uint32_t* out, TurnedRow walk, int count, const BlendTint& tint);

    // The widest way this processor has.
    static Way Widest();
    // Blends the following rows the given way, held to Widest() (tests compare the ways).
    static void Use(Way way);

private:
    // The way rows are blended now.
    static Way _way;
};

}  // namespace engine
