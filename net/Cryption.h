#pragma once

#include "net/ICryption.h"

#include <string>
#include <utility>

namespace zeph {

// AES in ECB mode with PKCS#7 padding whose key is the UTF-8 bytes of a key text (16, 24 or 32
// bytes: AES-128, -192 or -256). Cipher texts travel as standard Base64 with padding.
class Cryption : public ICryption {
public:
    // A cipher over this key text.
    explicit Cryption(std::string key) : _key(std::move(key)) {}

    // True when the key has a length AES accepts.
    bool HasUsableKey() const;
    // The Base64 of the encrypted UTF-8 bytes; nullopt when the key length is unusable.
    std::optional<std::string> ConductEncryption(std::string_view input) const override;
    // The decrypted text; nullopt for malformed Base64, a wrong key or an unusable key length.
    std::optional<std::string> ConductDecrypt(std::string_view input) const override;

private:
    std::string _key;  // the key text; never logged
};

}  // namespace zeph
