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
    const std::optional<engine::Bytes> cipher = engine::Crypto::AesEcbEncrypt(
        engine::Crypto::AsBytes(_key), engine::Crypto::AsBytes(plain));
    if (!cipher) {
        return std::nullopt;
    }
    return engine::Crypto::Base64Encode(*cipher);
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
    return {std::string(plain->begin(), plain->end()), {}};
}

}  // namespace zeph
