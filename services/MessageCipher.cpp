/*
 * Turns text into Base64 of AES-ECB cipher text and back, each step relying on the one before.
 */
#include "services/MessageCipher.h"

#include "engine/crypto/Crypto.h"

namespace services {

using engine::Crypto;

std::string MessageCipher::Encrypt(std::string_view key, std::string_view text) {
    const auto cipher = Crypto::AesEcbEncrypt(Crypto::AsBytes(key), Crypto::AsBytes(text));
    return cipher ? Crypto::Base64Encode(*cipher) : std::string();
}

std::optional<std::string> MessageCipher::Decrypt(std::string_view key, std::string_view text) {
    const auto cipher = Crypto::Base64Decode(text);
    // Text that is not Base64 never reaches the cipher; both failures end in the same nullopt, so
    // callers cannot tell them apart.
    const auto plain = cipher ? Crypto::AesEcbDecrypt(Crypto::AsBytes(key), *cipher) : std::nullopt;
    if (!plain) {
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

}  // namespace services
