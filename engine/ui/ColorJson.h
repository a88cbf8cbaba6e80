#pragma once

#include "engine/json/JsonFwd.h"
#include "engine/ui/Color.h"

// JSON conversion of Color, kept apart so that only the code that reads or writes colours as JSON
// includes the JSON library.

namespace engine {

// Reads a colour from "#RRGGBB" or "#RRGGBBAA"; anything else throws a JSON error.
void from_json(const Json& j, Color& c);
// Writes a colour as "#RRGGBBAA".
void to_json(Json& j, const Color& c);

}  // namespace engine
