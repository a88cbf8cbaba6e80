#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for texts that come from files, servers, players or the keyboard: decoding one
// character at a time without ever reading past the end, cleaning invalid bytes, trimming white
// space, and counting or cutting by characters without splitting one.
class Utf8 {
public:
    // One decoded character.
    struct Char {
        char32_t codePoint = 0;  // the character, U+FFFD for an invalid sequence
        std::size_t length = 0;  // bytes it occupies in the text (at least 1 inside the text)
        bool valid = false;      // false when the bytes were not a well-formed UTF-8 character
    };

    // The byte-order mark that some editors put at the start of a UTF-8 file.
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";

    // Decodes the character starting at byte `pos`; an invalid sequence counts as one byte.
    static Char Decode(std::string_view text, std::size_t pos);
    // The text with each invalid byte sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
    // The text without a leading byte-order mark.
    static std::string_view SkipBom(std::string_view text);
    // The text without Unicode white space at either end.
    static std::string_view Trim(std::string_view text);
    // Number of UTF-16 code units a character needs (2 above U+FFFF, else 1).
    static int Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }
    // Number of characters of a valid text.
    static int Count(std::string_view text);
    // Byte offset of the character at `index` (the text's size past the end) of a valid text.
    static std::size_t Offset(std::string_view text, int index);
    // The first `count` characters of a valid text.
    static std::string_view Head(std::string_view text, int count);
};

}  // namespace engine
