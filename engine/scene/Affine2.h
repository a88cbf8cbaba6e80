#pragma once

#include "engine/scene/Vec2.h"

namespace engine {

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1;   // x scale / rotation
    float b = 0;   // rotation / shear
    float c = 0;   // rotation / shear
    float d = 1;   // y scale / rotation
    float tx = 0;  // x translation
    float ty = 0;  // y translation

    // A translation.
    static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // A rotation by degrees, counter-clockwise.
    static Affine2 Rotation(float degrees);
    // A scale.
    static Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }

    // The transform that applies `r` first, then this one.
    Affine2 operator*(const Affine2& r) const {
        return {a * r.a + c * r.b, b * r.a + d * r.b,        a * r.c + c * r.d,
                b * r.c + d * r.d, a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
    }
    // Maps a point.
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Maps a direction (no translation).
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The inverse transform; identity when this one cannot be inverted (a zero scale).
    Affine2 Inverse() const;
    // False when the transform flattens the plane (a zero scale).
    bool Invertible() const;
};

}  // namespace engine
