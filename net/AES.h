#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The cipher of the built-in message key (the build settings' messageKey), used before the
// server's key is known and for the documents start-up downloads.
class AES {
public:
    // The text encrypted with the built-in key; nullopt when the key setting is unusable.
    static std::optional<std::string> Encrypt(std::string_view text);
    // The text decrypted with the built-in key; nullopt when it is not such a cipher text.
    static std::optional<std::string> Decrypt(std::string_view text);
};

}  // namespace zeph
