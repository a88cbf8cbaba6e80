#pragma once

#include "engine/json/Json.h"
#include "engine/scene/Vec2.h"

// JSON conversion of Vec2, kept apart so that only the code that reads or writes vectors as JSON
// includes the JSON library.

namespace engine {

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
