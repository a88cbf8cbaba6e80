/*
 * Carries colours through JSON as hex strings, using Color::Parse and ToHex; when reading throws,
 * the target colour keeps its old value.
 */
#include "engine/ui/ColorJson.h"

#include "engine/json/Json.h"

#include <string>

namespace engine {

void from_json(const Json& j, Color& c) {
    if (!j.is_string() || !Color::Parse(j.get_ref<const std::string&>(), c)) {
        throw nlohmann::json::type_error::create(
            302, "a colour must be \"#RRGGBB\" or \"#RRGGBBAA\"", &j);
    }
}

void to_json(Json& j, const Color& c) {
    j = c.ToHex();
}

}  // namespace engine
