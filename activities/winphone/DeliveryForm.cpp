/*
 * Checks and tidies the text typed into the delivery form, holding no state of its own. A check
 * returns the tip to show, or nullopt when the text passes. DigitsOnly and Clean prepare text
 * before it is checked, and CheckSave runs the single checks together for the whole form. The tips
 * view constants with static storage, so they stay valid after the call.
 */
#include "activities/winphone/DeliveryForm.h"

#include "engine/text/Utf8.h"

namespace zeph {

namespace {

constexpr std::string_view kEnterName = "请输入名字";
constexpr std::string_view kEnterPhone = "请输入手机号";
constexpr std::string_view kEnterAddress = "请输入地址";
constexpr std::string_view kWrongPhone = "请输入正确的手机号";
constexpr std::string_view kWrongAddress = "请输入正确的地址";

// Only ASCII digits count; a full-width digit is several UTF-8 bytes and none of them matches.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string_view> DeliveryForm::CheckName(std::string_view name) {
    // Length is counted in characters because a Chinese character takes three bytes in UTF-8: four
    // of them count as 4, not 12.
    const int length = Characters(name);
    if (length == 0 || length > kNameLimit) {
        return kEnterName;
    }
    return std::nullopt;
}

std::optional<std::string_view> DeliveryForm::CheckPhone(std::string_view phone) {
    // The size is checked in bytes first. At exactly 11 bytes DigitsOnly cuts nothing off, so its
    // result differs from the input only when a non-digit was dropped.
    if (static_cast<int>(phone.size()) != kPhoneDigits || DigitsOnly(phone) != phone) {
        return kWrongPhone;
    }
    return std::nullopt;
}

std::optional<std::string_view> DeliveryForm::CheckAddress(std::string_view address) {
    const int length = Characters(address);
    // Both limits together accept 12 to 50 characters; exactly 11 is refused.
    if (length <= kShortestAddress || length > kAddressLimit) {
        return kWrongAddress;
    }
    return std::nullopt;
}

std::optional<std::string_view> DeliveryForm::CheckSave(std::string_view name,
                                                        std::string_view phone,
                                                        std::string_view address) {
    // All three values are tested for being empty before any is checked in detail, so a
    // 13-character name with no phone number gives the phone tip first.
    if (name.empty()) {
        return kEnterName;
    }
    if (phone.empty()) {
        return kEnterPhone;
    }
    if (address.empty()) {
        return kEnterAddress;
    }
    if (auto tip = CheckName(name)) {
        return tip;
    }
    if (auto tip = CheckPhone(phone)) {
        return tip;
    }
    return CheckAddress(address);
}

std::string DeliveryForm::DigitsOnly(std::string_view text, int limit) {
    std::string digits;
    for (const char c : text) {
        // The limit counts digits kept, not characters read: "1a2b3" with a limit of 2 gives "12".
        if (IsDigit(c) && static_cast<int>(digits.size()) < limit) {
            digits.push_back(c);
        }
    }
    return digits;
}

std::string DeliveryForm::Clean(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        // Plain char may be signed, which would make UTF-8 bytes from 0x80 up negative and drop
        // them as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            kept.push_back(c);
        }
    }
    // Trimming comes after the control characters are gone, so a space that stood behind a tab is
    // trimmed too.
    const std::size_t first = kept.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    // For " ab " first is 1 and the last non-space is 2, so 2 characters are kept.
    return kept.substr(first, kept.find_last_not_of(' ') - first + 1);
}

int DeliveryForm::Characters(std::string_view text) {
    return engine::Utf8::Count(text);
}

}  // namespace zeph
