#pragma once

#include <optional>
#include <string_view>

namespace zeph {

// Reads the player's integer tuning values; a missing or malformed value is logged as a
// configuration error instead of escaping to the caller.
class Tuning {
public:
    // The value of a key that must exist; nullopt (logged) when it is missing or not an int.
    static std::optional<int> Required(std::string_view key);
    // The value of a key, `fallback` when it is missing; a malformed value is logged and gives
    // `fallback` too.
    static int Or(std::string_view key, int fallback);
};

}  // namespace zeph
