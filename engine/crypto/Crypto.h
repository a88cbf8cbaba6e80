#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Byte buffer used by the crypto functions.
using Bytes = std::vector<std::uint8_t>;

// AES (128, 192 or 256-bit keys) in ECB mode with PKCS#7 padding, MD5 and standard Base64 (RFC
// 4648, "=" padding).
class Crypto {
public:
    // Encrypts with a 16-, 24- or 32-byte key (AES-128/192/256); nullopt for any other length.
    static std::optional<Bytes> AesEcbEncrypt(std::span<const std::uint8_t> key,
                                              std::span<const std::uint8_t> plain);
    // Writes the Base64 of AesEcbEncrypt's cipher text into `out` (replacing its content, keeping
    // its capacity), encrypting and encoding a few KB at a time so the cipher text never goes
    // through a buffer of its own. A caller that encrypts similar texts again and again passes as
    // `previous` the plain text of the call that left `out` as it is (same key): the parts of
    // `plain` equal to `previous` at the same place keep the characters `out` holds instead of
    // being encrypted again. `previous` must be empty when `out` holds anything else. False (and
    // `out` empty) on a bad key length.
    static bool AesEcbEncryptBase64(std::span<const std::uint8_t> key,
                                    std::span<const std::uint8_t> plain, std::string& out,
                                    std::span<const std::uint8_t> previous = {});
    // Decrypts; nullopt for a bad key length, a length not a multiple of 16 or bad padding.
    static std::optional<Bytes> AesEcbDecrypt(std::span<const std::uint8_t> key,
                                              std::span<const std::uint8_t> cipher);
    // The 16-byte MD5 digest.
    static Bytes Md5(std::span<const std::uint8_t> data);
    // The MD5 digest of a text as 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view text);
    // Standard Base64 with "=" padding.
    static std::string Base64Encode(std::span<const std::uint8_t> data);
    // Encodes as Base64Encode into `out`, replacing its content but keeping its capacity.
    static void Base64EncodeInto(std::span<const std::uint8_t> data, std::string& out);
    // Strict decoding: nullopt on any character outside the alphabet, bad padding or length.
    static std::optional<Bytes> Base64Decode(std::string_view text);
    // Fills the buffer from the system's cryptographic random source.
    static void SecureRandomBytes(std::span<std::uint8_t> out);
    // Bytes written as lower-case hexadecimal digits, two per byte.
    static std::string ToHex(std::span<const std::uint8_t> bytes);
    // The bytes of a text.
    static std::span<const std::uint8_t> AsBytes(std::string_view text);
};

}  // namespace engine
