#pragma once

#include "engine/crypto/Crypto.h"

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The text form of a stored record: AES-256-ECB with PKCS#7 padding over the UTF-8 JSON, written
// as standard Base64. ECB with no initialisation vector, so one plain text always gives the same
// stored text (stored records depend on it staying so).
class SaveCodec {
public:
    // What decoding a stored text gave: the plain text, or why there is none.
    struct Decoded {
        std::optional<std::string> plain;  // the JSON text
        std::string error;                 // reason when `plain` is empty
    };

    // A codec for a valid save key (BuildSettings::IsValidSaveKey); nullopt for any other.
    static std::optional<SaveCodec> Create(std::string_view key);

    // The stored text of a plain text; nullopt when the cipher fails.
    std::optional<std::string> Encrypt(std::string_view plain) const;
    // Writes the stored text of a plain text into `stored`, replacing its content but keeping its
    // capacity, so a caller that saves often reuses it. A caller whose `stored` holds what this
    // codec wrote for an earlier plain text passes that text as `previous`: what did not change
    // is then not encrypted again (the result is the same). False (and `stored` empty) when the
    // cipher fails.
    bool Encrypt(std::string_view plain, std::string& stored, std::string_view previous = {}) const;
    // The plain text of a stored text, or the reason it cannot be read (bad Base64, wrong key or
    // truncated cipher text).
    Decoded Decrypt(std::string_view stored) const;

private:
    explicit SaveCodec(std::string_view key) : _key(key) {}

    std::string _key;
};

}  // namespace zeph
