/*
 * Splits a text at its commas and converts each piece, giving up at the first bad one.
 */
#include "config/tables/IntListText.h"

#include "config/NumberText.h"

namespace zeph {

std::optional<std::vector<int32_t>> IntListText::Parse(std::string_view text) {
    std::vector<int32_t> values;
    if (NumberText::Trim(text).empty()) {
        return values;
    }
    while (true) {
        const std::size_t comma = text.find(',');
        int32_t value = 0;
        // Without a comma, substr takes the whole rest. An empty piece, as in "10,", fails the
        // whole list.
        if (!NumberText::Parse(text.substr(0, comma), value)) {
            return std::nullopt;
        }
        values.push_back(value);
        if (comma == std::string_view::npos) {
            return values;
        }
        text.remove_prefix(comma + 1);
    }
}

}  // namespace zeph
