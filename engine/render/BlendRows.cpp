/*
 * Tints rows of premultiplied pixels and blends them over a frame row, using the widest
 * instructions allowed. Blend and BlendTurned work in stages that share the index x: AVX2 reports
 * how many pixels it did, SSE2 goes on in fours, and single pixels finish the row. With SSE2
 * alone, 11 pixels are two groups of four and three single ones.
 */
#include "engine/render/BlendRows.h"

#include "engine/render/BlendRowsAvx2.h"
#include "engine/render/PremultipliedPixel.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// One premultiplied pixel tinted and blended over a frame pixel: copied when opaque, left out
// when transparent.
void Put(std::uint32_t pixel, const BlendTint& tint, std::uint32_t& out) {
    if (!tint.Plain()) {
        pixel = PremultipliedPixel::Tinted(pixel, tint.r, tint.g, tint.b, tint.a);
    }
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) {
        out = pixel;
    } else if (alpha != 0) {
        out = PremultipliedPixel::Over(pixel, out);
    }
}

// The pixel a turned row's walk takes at its position (transparent outside the picture), then
// the walk moved on by one pixel.
std::uint32_t Take(TurnedRow& walk) {
    // Negative positions become large unsigned ones, so one test covers both ends.
    const auto column = static_cast<std::uint64_t>(walk.u >> 16);
    const auto line = static_cast<std::uint64_t>(walk.v >> 16);
    walk.u += walk.stepU;
    walk.v += walk.stepV;
    if (column >= static_cast<std::uint64_t>(walk.columns) ||
        line >= static_cast<std::uint64_t>(walk.lines)) {
        return 0;
    }
    // The direction sets which way columns are read: from first column 9 with direction -1, column
    // 2 is x = 7.
    const int x = walk.firstColumn + walk.direction * static_cast<int>(column);
    return walk
        .image[static_cast<std::ptrdiff_t>(walk.firstLine + static_cast<int>(line)) * walk.stride +
               x];
}

#if defined(__SSE2__)
// x * f / 255 rounded, in each 16-bit lane (both below 256).
__m128i Times(__m128i x, __m128i f) {
    // Divides by 255 without a division: 200 * 128 + 128 = 25728, plus its own high byte 100 is
    // 25828, and the shift gives 100. The largest sum, 65407 for 255 * 255, still fits an unsigned
    // 16-bit lane.
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, f), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Four pixels tinted and blended over out[0..4).
void Put4(__m128i pixels, const BlendTint& tint, std::uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    if (!tint.Plain()) {
        // Lanes follow the bytes in memory: blue, green, red, alpha. The 255 leaves alpha
        // unchanged here; the second product scales all four lanes by the tint's alpha, which
        // keeps the pixel premultiplied.
        const __m128i colour =
            _mm_setr_epi16(tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r, 255);
        const __m128i alpha = _mm_set1_epi16(tint.a);
        const __m128i low = Times(Times(_mm_unpacklo_epi8(pixels, zero), colour), alpha);
        const __m128i high = Times(Times(_mm_unpackhi_epi8(pixels, zero), colour), alpha);
        pixels = _mm_packus_epi16(low, high);
    }
    const __m128i alphas = _mm_srli_epi32(pixels, 24);
    // A mask of 0xffff means that all four pixels passed the comparison; a mixed group takes the
    // full blend below.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xffff) {
        return;
    }
    auto* at = reinterpret_cast<__m128i*>(out);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(255))) == 0xffff) {
        _mm_storeu_si128(at, pixels);
        return;
    }
    // Copies each pixel's 255 - alpha into both halves of its 32 bits, and the unpacking below
    // doubles that to four lanes. Alpha 55 gives 200, so every channel of that frame pixel is
    // multiplied by 200.
    __m128i inverse = _mm_sub_epi32(_mm_set1_epi32(255), alphas);
    inverse = _mm_or_si128(inverse, _mm_slli_epi32(inverse, 16));
    const __m128i target = _mm_loadu_si128(at);
    const __m128i low =
        Times(_mm_unpacklo_epi8(target, zero), _mm_unpacklo_epi32(inverse, inverse));
    const __m128i high =
        Times(_mm_unpackhi_epi8(target, zero), _mm_unpackhi_epi32(inverse, inverse));
    // This byte addition wraps, so it relies on premultiplied input: with no colour above its
    // alpha, the sum stays within 255.
    _mm_storeu_si128(at, _mm_add_epi8(pixels, _mm_packus_epi16(low, high)));
}
#endif

}  // namespace

BlendRows::Way BlendRows::_way = BlendRows::Widest();

BlendRows::Way BlendRows::Widest() {
    if (BlendRowsAvx2::Available()) {
        return Way::Avx2;
    }
#if defined(__SSE2__)
    return Way::Sse2;
#else
    return Way::OneByOne;
#endif
}

void BlendRows::Use(Way way) {
    // Ways are compared by number, so the enumerators must run from narrowest to widest; a request
    // beyond the processor's widest is lowered to it.
    _way = static_cast<int>(way) <= static_cast<int>(Widest()) ? way : Widest();
}

void BlendRows::Blend(std::uint32_t* out, const std::uint32_t* row, const int* columns, int count,
                      const BlendTint& tint) {
    int x = 0;
    if (_way == Way::Avx2) {
        x = BlendRowsAvx2::Blend(out, row, columns, count, tint);
    }
#if defined(__SSE2__)
    // Also runs after AVX2, to take the groups of four it left.
    if (_way != Way::OneByOne) {
        for (; x + 4 <= count; x += 4) {
            const __m128i pixels = columns
                                       ? _mm_setr_epi32(static_cast<int>(row[columns[x]]),
                                                        static_cast<int>(row[columns[x + 1]]),
                                                        static_cast<int>(row[columns[x + 2]]),
                                                        static_cast<int>(row[columns[x + 3]]))
                                       : _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            Put4(pixels, tint, out + x);
        }
    }
#endif
    for (; x < count; ++x) {
        Put(row[columns ? columns[x] : x], tint, out[x]);
    }
}

void BlendRows::BlendTurned(std::uint32_t* out, TurnedRow walk, int count, const BlendTint& tint) {
    int x = 0;
    if (_way == Way::Avx2) {
        x = BlendRowsAvx2::BlendTurned(out, walk, count, tint);
        // Moves the walk past the x pixels already blended, so that the next Take reads the one
        // for out[x].
        walk.u += x * walk.stepU;
        walk.v += x * walk.stepV;
    }
#if defined(__SSE2__)
    if (_way != Way::OneByOne) {
        for (; x + 4 <= count; x += 4) {
            // Separate statements fix the order: each Take advances the walk, and C++ does not
            // specify the order in which call arguments are evaluated.
            const std::uint32_t a = Take(walk);
            const std::uint32_t b = Take(walk);
            const std::uint32_t c = Take(walk);
            const std::uint32_t d = Take(walk);
            Put4(_mm_setr_epi32(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                                static_cast<int>(d)),
                 tint, out + x);
        }
    }
#endif
    for (; x < count; ++x) {
        Put(Take(walk), tint, out[x]);
    }
}

}  // namespace engine
