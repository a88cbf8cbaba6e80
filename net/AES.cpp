/*
 * Builds a Cryption from the current build settings' key on each call, so no key or cipher object
 * is kept here.
 */
#include "net/AES.h"

#include "config/BuildSettings.h"
#include "net/Cryption.h"

namespace zeph {

std::optional<std::string> AES::Encrypt(std::string_view text) {
    return Cryption(BuildSettings::Current().messageKey).ConductEncryption(text);
}

std::optional<std::string> AES::Decrypt(std::string_view text) {
    return Cryption(BuildSettings::Current().messageKey).ConductDecrypt(text);
}

}  // namespace zeph
