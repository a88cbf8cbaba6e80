#pragma once

#include "engine/render/BlendRows.h"

#include <cstdint>

namespace engine {

// BlendRows' work eight pixels at a time with AVX2 instructions (the last ones masked), built
// for processors that have them whatever the build's own target.
class BlendRowsAvx2 {
public:
    // True when the processor runs AVX2 instructions.
    static bool Available();
    // BlendRows::Blend; returns the pixels blended (all of them, or none without AVX2).
    static int Blend(std::uint32_t* out, const std::uint32_t* row, const int* columns, int count,
                     const BlendTint& tint);
    // BlendRows::BlendTurned; returns the pixels blended (all of them, or none without AVX2).
    static int BlendTurned(std::uint32_t* out, const TurnedRow& walk, int count,
                           const BlendTint& tint);
};

}  // namespace engine
