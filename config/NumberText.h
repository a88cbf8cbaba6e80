#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace zeph {

// Reads numbers written as table texts write them: decimal, read the same under every locale,
// with ASCII white space allowed around them and one '+' allowed before them.
class NumberText {
public:
    // The text without ASCII white space at either end.
    static std::string_view Trim(std::string_view text);

    // Reads the whole text as a number (std::from_chars with `format`); false when the text is
    // empty, any of it is left over, or the number is out of range.
    template <class TNumber, class... TFormat>
    static bool Parse(std::string_view text, TNumber& value, TFormat... format) {
        const std::string_view number = WithoutPlus(Trim(text));
        const char* end = number.data() + number.size();
        const auto result = std::from_chars(number.data(), end, value, format...);
        return !number.empty() && result.ec == std::errc{} && result.ptr == end;
    }

private:
    // The text without one leading '+' (kept before a '-', which no number allows).
    static std::string_view WithoutPlus(std::string_view text);
};

}  // namespace zeph
