/*
 * Converts TextAnchor to and from JSON through one shared name table.
 */
#include "engine/ui/Text.h"

#include "engine/ui/EnumJson.h"

namespace engine {

namespace {
// Follows the order of TextAnchor's enumerators, row by row: MiddleRight is 5 in both.
constexpr std::array<std::string_view, 9> kAnchorNames = {
    "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}  // namespace

void from_json(const Json& j, TextAnchor& anchor) {
    ReadEnum(j, anchor, kAnchorNames);
}

void to_json(Json& j, const TextAnchor& anchor) {
    WriteEnum(j, anchor, kAnchorNames);
}

}  // namespace engine
