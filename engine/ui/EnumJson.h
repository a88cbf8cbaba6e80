#pragma once

#include "engine/json/Json.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

// Reads an enumeration from JSON by its name (as listed in `names`, in value order) or by its
// number; anything else throws a JSON error naming the accepted values.
template <class E, std::size_t N>
void ReadEnum(const Json& j, E& out, const std::array<std::string_view, N>& names) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == text) {
                out = static_cast<E>(i);
                return;
            }
        }
    } else if (j.is_number_integer()) {
        const auto value = j.get<long long>();
        if (value >= 0 && static_cast<std::size_t>(value) < N) {
            out = static_cast<E>(value);
            return;
        }
    }
    std::string accepted;
    for (std::string_view name : names) {
        accepted += (accepted.empty() ? "" : ", ") + std::string(name);
    }
    throw nlohmann::json::type_error::create(302, "expected one of: " + accepted, &j);
}

// Writes an enumeration as its name.
template <class E, std::size_t N>
void WriteEnum(Json& j, E value, const std::array<std::string_view, N>& names) {
    const auto index = static_cast<std::size_t>(value);
    j = index < N ? Json(std::string(names[index])) : Json(static_cast<long long>(index));
}

}  // namespace engine
