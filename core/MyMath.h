#pragma once

#include <cstdint>

namespace zeph {

// Whole-number helpers of the damage computation.
class MyMath {
public:
    // The ceiling of `value`; saturates at the 64-bit limits and gives 0 for NaN.
    static std::int64_t CeilToLong(double value);
    // `value` truncated toward zero; saturates at the 64-bit limits and gives 0 for NaN.
    static std::int64_t TruncToLong(double value);
    // The larger of two values.
    static std::int64_t Max(std::int64_t a, std::int64_t b) { return a > b ? a : b; }
};

}  // namespace zeph
