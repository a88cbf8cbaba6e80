/*
 * Wraps AES output in Base64 and reverses both steps, reading the key text anew on each call, so
 * calls do not depend on one another.
 */
#include "net/Cryption.h"

#include "engine/crypto/Crypto.h"

namespace zeph {

// NetWork::OnConnect asks this before it lets a server key replace the cipher in use.
bool Cryption::HasUsableKey() const {
    return _key.size() == 16 || _key.size() == 24 || _key.size() == 32;
}

std::optional<std::string> Cryption::ConductEncryption(std::string_view input) const {
    const auto cipher = engine::Crypto::AesEcbEncrypt(engine::Crypto::AsBytes(_key),
                                                      engine::Crypto::AsBytes(input));
    if (!cipher) {
        return std::nullopt;
    }
    return engine::Crypto::Base64Encode(*cipher);
}

std::optional<std::string> Cryption::ConductDecrypt(std::string_view input) const {
    const auto cipher = engine::Crypto::Base64Decode(input);
    if (!cipher) {
        return std::nullopt;
    }
    const auto plain = engine::Crypto::AesEcbDecrypt(engine::Crypto::AsBytes(_key), *cipher);
    if (!plain) {
        return std::nullopt;
    }
    // Copied by range, so zero bytes in the plain text do not cut it short.
    return std::string(plain->begin(), plain->end());
}

}  // namespace zeph
