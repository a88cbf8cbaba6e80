#pragma once

#include <cmath>

namespace engine {

// A 2D vector of floats: positions, sizes, scales and anchors on the canvas.
struct Vec2 {
    float x = 0;  // horizontal component
    float y = 0;  // vertical component (up is positive in world and local space)

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    // Component-wise product.
    static Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Length of the vector.
    float Length() const { return std::sqrt(x * x + y * y); }
};

}  // namespace engine
