#include "core/MyMath.h"

#include <cmath>
#include <limits>

namespace zeph {

namespace {

// A whole-valued double as a 64-bit integer, saturated at the limits; 0 for NaN.
std::int64_t Saturate(double whole) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(whole)) {
        return 0;
    }
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (whole >= 9223372036854775808.0) {
        return Limits::max();
    }
    if (whole < static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int64_t MyMath::CeilToLong(double value) {
    return Saturate(std::ceil(value));
}

std::int64_t MyMath::TruncToLong(double value) {
    return Saturate(std::trunc(value));
}

}  // namespace zeph
