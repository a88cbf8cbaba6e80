/*
 * Turns each kind of argument into text at construction, so formatting later handles strings only.
 * Texts then copies those strings out in order for the formatter.
 */
#include "ui/FormatArg.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace zeph {

namespace {

// The shortest text that reads back as the same number ("NaN" and "Infinity" for the others).
template <class T>
std::string ShortestText(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The shortest form of a double needs at most 24 characters, so 64 are enough. to_chars writes
    // no terminator, hence the end taken from result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

FormatArg::FormatArg(int value) : _text(std::to_string(value)) {}
FormatArg::FormatArg(std::int64_t value) : _text(std::to_string(value)) {}
// Kept as float on purpose: 0.53f gives "0.53", but widened to double it would read 0.52999997 and
// more digits.
FormatArg::FormatArg(float value) : _text(ShortestText(value)) {}
FormatArg::FormatArg(double value) : _text(ShortestText(value)) {}
FormatArg::FormatArg(std::string_view text) : _text(text) {}
// Building a std::string from a null pointer is undefined, so null becomes an empty text.
FormatArg::FormatArg(const char* text) : _text(text ? text : "") {}
FormatArg::FormatArg(std::string text) : _text(std::move(text)) {}

std::vector<std::string> FormatArg::Texts(const std::vector<FormatArg>& args) {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (const FormatArg& arg : args) {
        texts.push_back(arg.Text());
    }
    return texts;
}

}  // namespace zeph
