#include "core/MyMath.h"

#include <cmath>
#include <limits>

namespace zeph {

std::int64_t MyMath::CeilToLong(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(value)) {
        return 0;
    }
    const double ceiling = std::ceil(value);
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (ceiling >= 9223372036854775808.0) {
        return Limits::max();
    }
    if (ceiling < static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<std::int64_t>(ceiling);
}

}  // namespace zeph
