#pragma once

#include "engine/json/Json.h"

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

// Reads a vector from a two-number JSON array [x, y]; anything else throws a JSON error.
inline void from_json(const Json& j, Vec2& v) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
        throw nlohmann::json::type_error::create(302, "a vector must be an array [x, y]", &j);
    }
    v.x = j[0].get<float>();
    v.y = j[1].get<float>();
}

// Writes a vector as [x, y].
inline void to_json(Json& j, const Vec2& v) {
    j = Json::array({v.x, v.y});
}

}  // namespace engine
