#include "engine/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

constexpr char kBase64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Every 12-bit value as its two Base64 characters, so that a 3-byte group takes two look-ups.
constexpr std::array<std::array<char, 2>, 4096> kBase64Pairs = [] {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i] = {kBase64Alphabet[i >> 6], kBase64Alphabet[i & 0x3F]};
    }
    return pairs;
}();

#if defined(__x86_64__)
// Base64 of `count` bytes (a multiple of 12) sixteen characters a step with SSSE3: each 12-byte
// group is spread to four bytes per 3-byte triple, split into 6-bit indices by two multiplies,
// and the indices become characters by one table shuffle of the offset each range of the
// alphabet adds. Every 16-byte load reads 4 bytes past its group, so `in` must hold `count` + 4.
[[gnu::target("ssse3")]] void Base64EncodeSsse3(const std::uint8_t* in, std::size_t count,
                                                char* out) {
    const __m128i spread = _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
    const __m128i offsets =
        _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                      '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    for (std::size_t i = 0; i < count; i += 12, out += 16) {
        const __m128i bytes =
            _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), spread);
        const __m128i high = _mm_mulhi_epu16(_mm_and_si128(bytes, _mm_set1_epi32(0x0FC0FC00)),
                                             _mm_set1_epi32(0x04000040));
        const __m128i low = _mm_mullo_epi16(_mm_and_si128(bytes, _mm_set1_epi32(0x003F03F0)),
                                            _mm_set1_epi32(0x01000010));
        const __m128i indices = _mm_or_si128(high, low);
        // Range of each index: 0 for 'A'..'Z' (below 26), 1..12 for the ranges above 51, 13 for
        // 'a'..'z'; the shuffle looks up the offset that range adds to the index.
        __m128i range = _mm_subs_epu8(indices, _mm_set1_epi8(51));
        const __m128i upper = _mm_cmpgt_epi8(_mm_set1_epi8(26), indices);
        range = _mm_or_si128(range, _mm_and_si128(upper, _mm_set1_epi8(13)));
        const __m128i chars = _mm_add_epi8(_mm_shuffle_epi8(offsets, range), indices);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chars);
    }
}
#endif

// Writes the Base64 of `size` bytes at `out`, which has room for (size + 2) / 3 * 4 characters.
// Written in place: a save encodes the whole player record, so this runs after every change.
void Base64Write(const std::uint8_t* in, std::size_t size, char* out) {
    const std::size_t whole = size / 3 * 3;
    std::size_t i = 0;
#if defined(__x86_64__)
    if (size >= 16 && __builtin_cpu_supports("ssse3")) {
        // Whole 12-byte groups whose 16-byte loads stay inside the data.
        const std::size_t wide = (size - 4) / 12 * 12;
        Base64EncodeSsse3(in, wide, out);
        i = wide;
        out += wide / 3 * 4;
    }
#endif
    // Six bytes (eight characters) a step: one eight-byte read, four pair look-ups, one store.
    for (; i + 8 <= size; i += 6, out += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, in + i, 8);
        if constexpr (std::endian::native == std::endian::little) {
            word = __builtin_bswap64(word);
        }
        char chars[8];
        std::memcpy(chars, kBase64Pairs[word >> 52].data(), 2);
        std::memcpy(chars + 2, kBase64Pairs[(word >> 40) & 0xFFF].data(), 2);
        std::memcpy(chars + 4, kBase64Pairs[(word >> 28) & 0xFFF].data(), 2);
        std::memcpy(chars + 6, kBase64Pairs[(word >> 16) & 0xFFF].data(), 2);
        std::memcpy(out, chars, 8);
    }
    for (; i < whole; i += 3, out += 4) {
        const std::uint32_t group = static_cast<std::uint32_t>(in[i]) << 16 |
                                    static_cast<std::uint32_t>(in[i + 1]) << 8 | in[i + 2];
        std::memcpy(out, kBase64Pairs[group >> 12].data(), 2);
        std::memcpy(out + 2, kBase64Pairs[group & 0xFFF].data(), 2);
    }
    const std::size_t rest = size - whole;
    if (rest > 0) {
        std::uint32_t group = static_cast<std::uint32_t>(in[whole]) << 16;
        if (rest > 1) {
            group |= static_cast<std::uint32_t>(in[whole + 1]) << 8;
        }
        for (std::size_t k = 0; k <= rest; ++k) {
            out[k] = kBase64Alphabet[(group >> (18 - 6 * k)) & 0x3F];
        }
        for (std::size_t k = rest + 1; k < 4; ++k) {
            out[k] = '=';
        }
    }
}

// The AES-ECB cipher for a key length in bytes; null for unsupported lengths.
const EVP_CIPHER* AesEcbFor(std::size_t keySize) {
    switch (keySize) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            return nullptr;
    }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// A context running AES-ECB with PKCS#7 padding over `size` input bytes with the key; null for a
// bad key length, an input too long for the library's lengths or a failure of the library.
CipherContext StartAesEcb(std::span<const std::uint8_t> key, std::size_t size, bool encrypt) {
    const EVP_CIPHER* cipher = AesEcbFor(key.size());
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (cipher == nullptr || size > static_cast<std::size_t>(INT_MAX) - 32 || !context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) !=
            1) {
        context.reset();
    }
    return context;
}

// Runs AES-ECB with PKCS#7 padding in one piece into `output`, whose content is overwritten
// (not cleared first, so a reused buffer is not zeroed on every call); false (and `output` empty)
// on any failure, bad padding included.
bool AesEcb(std::span<const std::uint8_t> key, std::span<const std::uint8_t> input, bool encrypt,
            Bytes& output) {
    const CipherContext context = StartAesEcb(key, input.size(), encrypt);
    if (context) {
        output.resize(input.size() + 16);
    }
    int written = 0;
    int finalWritten = 0;
    const bool done =
        context &&
        EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) == 1;
    output.resize(done ? static_cast<std::size_t>(written + finalWritten) : 0);
    return done;
}

// Plain bytes the fused cipher encrypts and encodes in one step: a multiple of both the cipher's
// 16-byte block and Base64's 3-byte group (so each step's characters stand on their own), and
// small enough for the cipher text to stay in the first-level cache.
constexpr std::size_t kCipherChunk = 48 * 64;

// The result of AesEcb as a new buffer; nullopt on failure.
std::optional<Bytes> AesEcbToNew(std::span<const std::uint8_t> key,
                                 std::span<const std::uint8_t> input, bool encrypt) {
    Bytes output;
    if (!AesEcb(key, input, encrypt, output)) {
        return std::nullopt;
    }
    return output;
}

// The 6-bit value of a Base64 character; -1 outside the alphabet.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Reads exactly `out.size()` bytes from the kernel's random device; false when it cannot.
bool ReadUrandom(std::span<std::uint8_t> out) {
    std::ifstream device("/dev/urandom", std::ios::binary);
    device.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return device && static_cast<std::size_t>(device.gcount()) == out.size();
}

}  // namespace

std::optional<Bytes> Crypto::AesEcbEncrypt(std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> plain) {
    return AesEcbToNew(key, plain, true);
}

bool Crypto::AesEcbEncryptBase64(std::span<const std::uint8_t> key,
                                 std::span<const std::uint8_t> plain, std::string& out,
                                 std::span<const std::uint8_t> previous) {
    const CipherContext context = StartAesEcb(key, plain.size(), true);
    if (!context) {
        out.clear();
        return false;
    }
    out.resize((plain.size() / 16 * 16 + 16 + 2) / 3 * 4);
    std::array<std::uint8_t, kCipherChunk + 16> cipher;  // one step's cipher text
    int written = 0;
    const std::size_t whole = plain.size() / kCipherChunk * kCipherChunk;
    for (std::size_t at = 0; at < whole; at += kCipherChunk) {
        // ECB encrypts each block on its own: an unchanged chunk at an unchanged place has the
        // characters `out` already holds.
        if (at + kCipherChunk <= previous.size() &&
            std::memcmp(plain.data() + at, previous.data() + at, kCipherChunk) == 0) {
            continue;
        }
        if (EVP_EncryptUpdate(context.get(), cipher.data(), &written, plain.data() + at,
                              static_cast<int>(kCipherChunk)) != 1) {
            out.clear();
            return false;
        }
        Base64Write(cipher.data(), kCipherChunk, out.data() + at / 3 * 4);
    }
    // The rest and the padding, at most one chunk.
    int finalWritten = 0;
    if (EVP_EncryptUpdate(context.get(), cipher.data(), &written, plain.data() + whole,
                          static_cast<int>(plain.size() - whole)) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &finalWritten) != 1) {
        out.clear();
        return false;
    }
    Base64Write(cipher.data(), static_cast<std::size_t>(written + finalWritten),
                out.data() + whole / 3 * 4);
    return true;
}

std::optional<Bytes> Crypto::AesEcbDecrypt(std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % 16 != 0) {
        return std::nullopt;
    }
    return AesEcbToNew(key, cipher, false);
}

Bytes Crypto::Md5(std::span<const std::uint8_t> data) {
    Bytes digest(16);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 ||
        size != digest.size()) {
        throw std::runtime_error("MD5 is not available from the crypto library");
    }
    return digest;
}

std::string Crypto::Md5Hex(std::string_view text) {
    return ToHex(Md5(AsBytes(text)));
}

std::string Crypto::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0x0F];
    }
    return hex;
}

std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
    std::string text;
    Base64EncodeInto(data, text);
    return text;
}

void Crypto::Base64EncodeInto(std::span<const std::uint8_t> data, std::string& text) {
    text.resize((data.size() + 2) / 3 * 4);
    Base64Write(data.data(), data.size(), text.data());
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // Up to two '=' may end the text, and nowhere else.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::string_view digits = text.substr(0, text.size() - padding);
    Bytes bytes;
    bytes.reserve(digits.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (char c : digits) {
        const int value = Base64Value(c);
        if (value < 0) {
            return std::nullopt;
        }
        bits = (bits << 6 | static_cast<std::uint32_t>(value)) & 0xFFFFFF;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

void Crypto::SecureRandomBytes(std::span<std::uint8_t> out) {
    if (out.empty()) {
        return;
    }
    if (out.size() <= static_cast<std::size_t>(INT_MAX) &&
        RAND_bytes(out.data(), static_cast<int>(out.size())) == 1) {
        return;
    }
    if (!ReadUrandom(out)) {
        // Weak randomness would make identifiers guessable: refuse rather than fall back further.
        throw std::runtime_error("no cryptographic random source is available");
    }
}

std::span<const std::uint8_t> Crypto::AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace engine
