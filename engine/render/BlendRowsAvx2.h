#pragma once

#include "engine/render/BlendRows.h"

#include <cstdint>

namespace engine {

// BlendRows' work eight pixels at a time with AVX2 instructions, built for processors that have
// them whatever the build's own target; the caller finishes the pixels left over.
class BlendRowsAvx2 {
public:
    // True when the processor runs AVX2 instructions.
    static bool Available();
    // BlendRows::Blend for the first pixels, a multiple of eight; returns how many it blended.
    static int Blend(std::uint32_t* out, const std::uint32_t* row, const int* columns, int count,
                     const BlendTint& tint);
    // BlendRows::BlendTurned for the first pixels, a multiple of eight; returns how many.
    static int BlendTurned(std::uint32_t* out, const TurnedRow& walk, int count,
                           const BlendTint& tint);
};

}  // namespace engine
