#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zeph {

// Reads comma-separated decimal integers such as "10,20,30", as table texts write lists.
class IntListText {
public:
    // The integers in order (read as NumberText reads them: white space around each one and a
    // '+' before it allowed), or nullopt when a piece is not a whole 32-bit decimal integer. An
    // empty text gives an empty list.
    static std::optional<std::vector<int32_t>> Parse(std::string_view text);
};

}  // namespace zeph
