/*
 * Turns record text into Base64 of AES-ECB cipher text and back. Create is the gate that checks
 * the key, and Decrypt undoes the two layers in reverse order, naming the one that failed.
 */
#include "player/SaveCodec.h"

#include "config/BuildSettings.h"
#include "engine/crypto/Crypto.h"

namespace zeph {

std::optional<SaveCodec> SaveCodec::Create(std::string_view key) {
    if (!BuildSettings::IsValidSaveKey(key)) {
        return std::nullopt;
    }
    return SaveCodec(key);
}

std::optional<std::string> SaveCodec::Encrypt(std::string_view plain) const {
    std::string stored;
    if (!Encrypt(plain, stored)) {
        return std::nullopt;
    }
    return stored;
}

bool SaveCodec::Encrypt(std::string_view plain, std::string& stored,
                        std::string_view previous) const {
    // The key's characters serve directly as the key bytes, so 32 digits make a 256-bit AES key;
    // no derivation step lies between.
    return engine::Crypto::AesEcbEncryptBase64(engine::Crypto::AsBytes(_key),
                                               engine::Crypto::AsBytes(plain), stored,
                                               engine::Crypto::AsBytes(previous));
}

SaveCodec::Decoded SaveCodec::Decrypt(std::string_view stored) const {
    const std::optional<engine::Bytes> cipher = engine::Crypto::Base64Decode(stored);
    if (!cipher) {
        return {std::nullopt, "the stored text is not Base64"};
    }
    const std::optional<engine::Bytes> plain =
        engine::Crypto::AesEcbDecrypt(engine::Crypto::AsBytes(_key), *cipher);
    if (!plain) {
        return {std::nullopt, "the stored text does not decrypt (wrong key or truncated)"};
    }
    // Built from the byte range, not a C string, so a zero byte does not cut the text short.
    return {std::string(plain->begin(), plain->end()), {}};
}

}  // namespace zeph
