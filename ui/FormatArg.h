#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// One argument of a localised format text, held as the text it is shown as: integers in
// decimal, floating-point numbers in their shortest exact form (2.5 shows "2.5", 0.53 "0.53"),
// texts as they are. Lets callers write GetStringFormat("lock_level", {2, 5}).
class FormatArg {
public:
    // An integer.
    FormatArg(int value);
    // A 64-bit integer.
    FormatArg(std::int64_t value);
    // A floating-point number.
    FormatArg(float value);
    // A floating-point number.
    FormatArg(double value);
    // A text.
    FormatArg(std::string_view text);
    // A text.
    FormatArg(const char* text);
    // A text.
    FormatArg(std::string text);

    // The text shown for the argument.
    const std::string& Text() const { return _text; }
    // The texts of a list of arguments, in order.
    static std::vector<std::string> Texts(const std::vector<FormatArg>& args);

private:
    std::string _text;
};

}  // namespace zeph
