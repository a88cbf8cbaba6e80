/*
 * Decodes, cleans, trims and cuts UTF-8 text. Sanitize and Trim step through the text with Decode,
 * which checks every byte; Count, Offset and Head only look for bytes that start a character, so
 * they need valid text. SkipBom, Trim and Head return views into the caller's text, which must
 * outlive them.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Length of the character whose last byte ends just before `end`, or 0 when it is not valid.
std::size_t LengthOfCharEndingAt(std::string_view text, std::size_t end) {
    // Tries longer starts until one decodes to exactly this length. For C3 A9, length 1 sees a
    // lone continuation byte and length 2 matches. After "a" then 80, length 2 finds only the
    // one-byte "a", so nothing matches.
    for (std::size_t length = 1; length <= 4 && length <= end; ++length) {
        const Utf8::Char c = Utf8::Decode(text, end - length);
        if (c.valid && c.length == length) {
            return length;
        }
    }
    return 0;
}

}  // namespace

Utf8::Char Utf8::Decode(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        // Length 0 here would stall a loop that adds it, so callers check the position first.
        return {};
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A stray continuation byte or a lead of F8 and above. Length 1 lets decoding resume at
        // the very next byte.
        return {kReplacement, 1, false};
    }
    if (text.size() - pos < length) {
        return {kReplacement, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            return {kReplacement, 1, false};
        }
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The minimum refuses overlong forms: C0 80 would give 0, below 0x80.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) {
        return {kReplacement, 1, false};
    }
    return {codePoint, length, true};
}

std::string Utf8::Sanitize(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Char c = Decode(text, pos);
        if (c.valid) {
            clean.append(text.substr(pos, c.length));
        } else {
            // One mark per invalid byte, so a cut-off E2 82 becomes two marks and the result can
            // outgrow the input.
            clean.append(kReplacementBytes);
        }
        pos += c.length;
    }
    return clean;
}

std::string_view Utf8::SkipBom(std::string_view text) {
    return text.starts_with(kBom) ? text.substr(kBom.size()) : text;
}

std::string_view Utf8::Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const Char c = Decode(text, begin);
        if (!c.valid || !IsWhiteSpace(c.codePoint)) {
            break;
        }
        begin += c.length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t length = LengthOfCharEndingAt(text, end);
        // Invalid bytes at the end stop the trim and are kept.
        if (length == 0 || !IsWhiteSpace(Decode(text, end - length).codePoint)) {
            break;
        }
        end -= length;
    }
    return text.substr(begin, end - begin);
}

int Utf8::Count(std::string_view text) {
    int count = 0;
    for (const char byte : text) {
        count += IsContinuation(static_cast<unsigned char>(byte)) ? 0 : 1;
    }
    return count;
}

std::size_t Utf8::Offset(std::string_view text, int index) {
    int seen = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (!IsContinuation(static_cast<unsigned char>(text[pos]))) {
            if (seen == index) {
                return pos;
            }
            ++seen;
        }
    }
    return text.size();
}

std::string_view Utf8::Head(std::string_view text, int count) {
    // Offset never meets a negative index and would return the full size, so negative counts
    // become 0.
    return text.substr(0, Offset(text, count < 0 ? 0 : count));
}

}  // namespace engine
