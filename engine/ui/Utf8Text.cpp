/*
 * Validates and measures UTF-8 by code point. Sanitize checks complete sequences, while Count,
 * Offset and Head merely tell lead bytes from continuation bytes, so they depend on text that is
 * already valid.
 */
#include "engine/ui/Utf8Text.h"

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed character starting at `pos`, or 0 when the bytes there are not one.
std::size_t ValidLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        // Continuation bytes cannot start a character, C0 and C1 could only begin overlong forms,
        // and F5 upwards would exceed U+10FFFF.
        return 0;
    }
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte & 0x3F);
    }
    // Two-byte forms need no overlong test, since a lead of at least C2 already gives 0x80 or
    // more.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

}  // namespace

std::string Utf8Text::Sanitize(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (const std::size_t length = ValidLength(text, pos)) {
            clean.append(text.substr(pos, length));
            pos += length;
        } else {
            clean.append(kReplacement);
            // Skips a single byte so that a valid character right after a broken lead survives: E2
            // 41 becomes U+FFFD and "A".
            ++pos;
        }
    }
    return clean;
}

int Utf8Text::Count(std::string_view text) {
    int count = 0;
    for (const char byte : text) {
        count += IsContinuation(static_cast<unsigned char>(byte)) ? 0 : 1;
    }
    return count;
}

std::size_t Utf8Text::Offset(std::string_view text, int index) {
    int seen = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (!IsContinuation(static_cast<unsigned char>(text[pos]))) {
            // Tested at a lead byte before counting it, so the offset falls on a character's
            // start.
            if (seen == index) {
                return pos;
            }
            ++seen;
        }
    }
    return text.size();
}

std::string_view Utf8Text::Head(std::string_view text, int count) {
    // A negative count must become 0 here, because Offset would never match it and would return
    // the whole size.
    return text.substr(0, Offset(text, count < 0 ? 0 : count));
}

}  // namespace engine
