#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The checks of the turntable's delivery form (name, phone number, postal address). The values
// are the player's own: they are kept in the player record and never logged or sent.
class DeliveryForm {
public:
    // Most characters a name takes.
    static constexpr int kNameLimit = 12;
    // Digits of a phone number.
    static constexpr int kPhoneDigits = 11;
    // Most characters an address takes.
    static constexpr int kAddressLimit = 50;
    // An address must be longer than this many characters.
    static constexpr int kShortestAddress = 11;

    // The tip for a name that ends editing, or nullopt when it is accepted.
    static std::optional<std::string_view> CheckName(std::string_view name);
    // The tip for a phone number that ends editing: 11 digits exactly are accepted.
    static std::optional<std::string_view> CheckPhone(std::string_view phone);
    // The tip for an address that ends editing: more than 11 characters are accepted.
    static std::optional<std::string_view> CheckAddress(std::string_view address);
    // The tip for saving the form, checking name, phone and address in that order for being
    // given and then each as when its editing ends; nullopt when the form can be saved.
    static std::optional<std::string_view> CheckSave(std::string_view name, std::string_view phone,
                                                     std::string_view address);
    // The digits of a text, at most `limit` of them (what the phone field keeps of typing).
    static std::string DigitsOnly(std::string_view text, int limit = kPhoneDigits);
    // The text without spaces at either end and with every control character left out.
    static std::string Clean(std::string_view text);
    // Number of characters (UTF-8 code points) of a text.
    static int Characters(std::string_view text);
};

}  // namespace zeph
