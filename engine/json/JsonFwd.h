#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The JSON value type of the game, declared without the JSON library's definitions: enough for
// headers that only name it in declarations (engine/json/Json.h defines it fully).
using Json = nlohmann::ordered_json;

// Reads a JSON value into `out`, range-checking every integer (defined in engine/json/Json.h).
template <class T>
void ReadJsonValue(const Json& value, T& out);

}  // namespace engine
