/*
 * Strips the surrounding white space and the single plus sign that std::from_chars does not
 * accept.
 */
#include "config/NumberText.h"

namespace zeph {

std::string_view NumberText::Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(kSpace) - begin + 1);
}

std::string_view NumberText::WithoutPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" stays whole so that it fails instead of reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace zeph
