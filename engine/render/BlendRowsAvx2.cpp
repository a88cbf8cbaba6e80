#include "engine/render/BlendRowsAvx2.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZEPH_AVX2 __attribute__((target("avx2")))
#endif

namespace engine {

#if defined(ZEPH_AVX2)

namespace {

// x * f / 255 rounded, in each 16-bit lane (both below 256): with t = x * f + 128, the
// (t + (t >> 8)) >> 8 of PremultipliedPixel is (t * 257) >> 16, one multiply keeping the high
// half.
ZEPH_AVX2 __m256i Times(__m256i x, __m256i f) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, f), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

// The first `count` of eight lanes, as a mask.
ZEPH_AVX2 __m256i Lanes(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Eight pixels tinted and blended over out[0..8), or only over the lanes of `part` (then the
// other pixels are transparent); the same arithmetic as PremultipliedPixel.
ZEPH_AVX2 void Put8(__m256i pixels, const BlendTint& tint, std::uint32_t* out,
                    const __m256i* part = nullptr) {
    const __m256i zero = _mm256_setzero_si256();
    if (!tint.Plain()) {
        // Times(x, 255) is x: a tint of alpha alone takes one product.
        const bool coloured = tint.r != 255 || tint.g != 255 || tint.b != 255;
        const __m256i colour =
            _mm256_setr_epi16(tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r, 255, tint.b,
                              tint.g, tint.r, 255, tint.b, tint.g, tint.r, 255);
        const __m256i alpha = _mm256_set1_epi16(tint.a);
        __m256i low = _mm256_unpacklo_epi8(pixels, zero);
        __m256i high = _mm256_unpackhi_epi8(pixels, zero);
        if (coloured) {
            low = Times(low, colour);
            high = Times(high, colour);
        }
        pixels = _mm256_packus_epi16(Times(low, alpha), Times(high, alpha));
    }
    const __m256i alphas = _mm256_srli_epi32(pixels, 24);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, zero)) == -1) {
        return;
    }
    auto* at = reinterpret_cast<__m256i*>(out);
    auto* ints = reinterpret_cast<int*>(out);
    if (!part && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, _mm256_set1_epi32(255))) == -1) {
        _mm256_storeu_si256(at, pixels);
        return;
    }
    __m256i inverse = _mm256_sub_epi32(_mm256_set1_epi32(255), alphas);
    inverse = _mm256_or_si256(inverse, _mm256_slli_epi32(inverse, 16));
    const __m256i target = part ? _mm256_maskload_epi32(ints, *part) : _mm256_loadu_si256(at);
    const __m256i low =
        Times(_mm256_unpacklo_epi8(target, zero), _mm256_unpacklo_epi32(inverse, inverse));
    const __m256i high =
        Times(_mm256_unpackhi_epi8(target, zero), _mm256_unpackhi_epi32(inverse, inverse));
    const __m256i blended = _mm256_add_epi8(pixels, _mm256_packus_epi16(low, high));
    if (part) {
        _mm256_maskstore_epi32(ints, *part, blended);
    } else {
        _mm256_storeu_si256(at, blended);
    }
}

}  // namespace

bool BlendRowsAvx2::Available() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

// The first `lanes` of eight pixels of `row` through the columns at `columns` (which run one
// way), none beyond `lastColumn`: from two loads put in place when they span at most 16 pixels
// (a picture scaled by less than two), else gathered; the other lanes are transparent.
ZEPH_AVX2 __m256i Take8(const std::uint32_t* row, const int* columns, int lanes, int lastColumn) {
    const bool whole = lanes == 8;
    const __m256i part = Lanes(lanes);
    const __m256i index = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns))
                                : _mm256_maskload_epi32(columns, part);
    const int base = std::min(columns[0], columns[lanes - 1]);
    const __m256i offset = _mm256_sub_epi32(index, _mm256_set1_epi32(base));
    const __m256i wide = _mm256_and_si256(_mm256_cmpgt_epi32(offset, _mm256_set1_epi32(15)), part);
    if (_mm256_testz_si256(wide, wide)) {
        // Sixteen pixels from `base`, those past the last column left unread.
        const auto* start = reinterpret_cast<const int*>(row + base);
        const bool inside = lastColumn - base >= 15;
        const __m256i low = inside ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(start))
                                   : _mm256_maskload_epi32(start, Lanes(lastColumn - base + 1));
        const __m256i high = inside
                                 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(start + 8))
                                 : _mm256_maskload_epi32(start + 8, Lanes(lastColumn - base - 7));
        const __m256i pixels = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, offset),
                                                  _mm256_permutevar8x32_epi32(high, offset),
                                                  _mm256_cmpgt_epi32(offset, _mm256_set1_epi32(7)));
        return whole ? pixels : _mm256_and_si256(pixels, part);
    }
    return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(row),
                                       index, part, 4);
}

ZEPH_AVX2 int BlendRowsAvx2::Blend(std::uint32_t* out, const std::uint32_t* row, const int* columns,
                                   int count, const BlendTint& tint) {
    const int lastColumn = columns && count > 0 ? std::max(columns[0], columns[count - 1]) : 0;
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i pixels = columns
                                   ? Take8(row, columns + x, 8, lastColumn)
                                   : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        Put8(pixels, tint, out + x);
    }
    if (x < count) {
        const __m256i part = Lanes(count - x);
        const __m256i pixels =
            columns ? Take8(row, columns + x, count - x, lastColumn)
                    : _mm256_maskload_epi32(reinterpret_cast<const int*>(row + x), part);
        Put8(pixels, tint, out + x, &part);
    }
    return count;
}

ZEPH_AVX2 int BlendRowsAvx2::BlendTurned(std::uint32_t* out, const TurnedRow& walk, int count,
                                         const BlendTint& tint) {
    // The positions of eight pixels at once, in 32 bits: a walk stays within a pixel of its
    // picture (TurnedPicture narrows each row), so they are far from overflowing.
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const auto stepU = static_cast<int>(walk.stepU);
    const auto stepV = static_cast<int>(walk.stepV);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(walk.u)),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(stepU)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(walk.v)),
                                 _mm256_mullo_epi32(lanes, _mm256_set1_epi32(stepV)));
    const __m256i eightU = _mm256_set1_epi32(stepU * 8);
    const __m256i eightV = _mm256_set1_epi32(stepV * 8);
    const __m256i below = _mm256_set1_epi32(-1);
    const __m256i columns = _mm256_set1_epi32(walk.columns);
    const __m256i lines = _mm256_set1_epi32(walk.lines);
    const __m256i stride = _mm256_set1_epi32(walk.stride);
    const __m256i direction = _mm256_set1_epi32(walk.direction);
    const __m256i origin = _mm256_set1_epi32(walk.firstLine * walk.stride + walk.firstColumn);
    for (int x = 0; x < count; x += 8) {
        const __m256i column = _mm256_srai_epi32(u, 16);
        const __m256i line = _mm256_srai_epi32(v, 16);
        const bool whole = x + 8 <= count;
        const __m256i part = Lanes(count - x);
        __m256i inside = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpgt_epi32(column, below),
                             _mm256_cmpgt_epi32(columns, column)),
            _mm256_and_si256(_mm256_cmpgt_epi32(line, below), _mm256_cmpgt_epi32(lines, line)));
        if (!whole) {
            inside = _mm256_and_si256(inside, part);
        }
        u = _mm256_add_epi32(u, eightU);
        v = _mm256_add_epi32(v, eightV);
        if (_mm256_testz_si256(inside, inside)) {
            continue;
        }
        // The direction is 1 or -1: the column's sign taken from it is the product.
        const __m256i index =
            _mm256_add_epi32(origin, _mm256_add_epi32(_mm256_mullo_epi32(line, stride),
                                                      _mm256_sign_epi32(column, direction)));
        const __m256i pixels = _mm256_mask_i32gather_epi32(
            _mm256_setzero_si256(), reinterpret_cast<const int*>(walk.image), index, inside, 4);
        Put8(pixels, tint, out + x, whole ? nullptr : &part);
    }
    return count;
}

#else

bool BlendRowsAvx2::Available() {
    return false;
}

int BlendRowsAvx2::Blend(std::uint32_t*, const std::uint32_t*, const int*, int, const BlendTint&) {
    return 0;
}

int BlendRowsAvx2::BlendTurned(std::uint32_t*, const TurnedRow&, int, const BlendTint&) {
    return 0;
}

#endif

}  // namespace engine
