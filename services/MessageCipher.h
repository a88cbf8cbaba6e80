#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

// The cipher of the game's messages and documents: AES-ECB with PKCS#7 padding under a key of
// 16, 24 or 32 characters, the cipher text in Base64.
class MessageCipher {
public:
    // The Base64 cipher text of `text` under `key`; empty when the key is unusable.
    static std::string Encrypt(std::string_view key, std::string_view text);
    // The plain text of a Base64 cipher text under `key`, or nullopt.
    static std::optional<std::string> Decrypt(std::string_view key, std::string_view text);
};

}  // namespace services
