#include "config/tables/IntListText.h"

#include <charconv>

namespace zeph {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<int32_t> ParseOne(std::string_view piece) {
    piece = Trimmed(piece);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::vector<int32_t>> IntListText::Parse(std::string_view text) {
    std::vector<int32_t> values;
    if (Trimmed(text).empty()) {
        return values;
    }
    while (true) {
        const std::size_t comma = text.find(',');
        const std::optional<int32_t> value = ParseOne(text.substr(0, comma));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        if (comma == std::string_view::npos) {
            return values;
        }
        text.remove_prefix(comma + 1);
    }
}

}  // namespace zeph
