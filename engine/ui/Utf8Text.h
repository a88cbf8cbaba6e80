#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for typed text: characters are code points; nothing ever splits one.
class Utf8Text {
public:
    // The text with every invalid byte sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
    // Number of characters of a valid UTF-8 text.
    static int Count(std::string_view text);
    // Byte offset of the character at `index` (the text's size past the end) of a valid text.
    static std::size_t Offset(std::string_view text, int index);
    // The first `count` characters of a valid text.
    static std::string_view Head(std::string_view text, int count);
};

}  // namespace engine
