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
    engine::Bytes cipher;
    std::string stored;
    if (!Encrypt(plain, cipher, stored)) {
        return std::nullopt;
    }
    return stored;
}

bool SaveCodec::Encrypt(std::string_view plain, engine::Bytes& cipher, std::string& stored) const {
    if (!engine::Crypto::AesEcbEncryptInto(engine::Crypto::AsBytes(_key),
                                           engine::Crypto::AsBytes(plain), cipher)) {
        stored.clear();
        return false;
    }
    engine::Crypto::Base64EncodeInto(cipher, stored);
    return true;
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
