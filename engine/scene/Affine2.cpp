#include "engine/scene/Affine2.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2 Affine2::Rotation(float degrees) {
    // Most objects are not turned: the identity is what the cosine and sine of 0 give, without
    // computing them.
    if (degrees == 0) {
        return {};
    }
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(radians));
    const auto sn = static_cast<float>(std::sin(radians));
    return {cs, sn, -sn, cs, 0, 0};
}

bool Affine2::Invertible() const {
    const float det = a * d - b * c;
    return std::isfinite(det) && std::fabs(det) > 1e-12f;
}

Affine2 Affine2::Inverse() const {
    if (!Invertible()) {
        return {};
    }
    const float det = a * d - b * c;
    const float ia = d / det;
    const float ib = -b / det;
    const float ic = -c / det;
    const float id = a / det;
    // Runs the old translation through the inverted matrix and negates it: scale 2 with tx 6 gives
    // ia 0.5 and tx -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
