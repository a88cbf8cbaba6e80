/*
 * Checks the engine's AES-ECB, MD5, Base64, hex and random-byte functions. Published vectors fix
 * the absolute results, and slower or separate computations of the same result cover lengths and
 * changes that the vectors leave out. The combined encrypt-and-encode call is compared with
 * encrypting and encoding in two steps, also when it reuses its earlier output. Refused input has
 * to give an empty result instead of partial data. Output strings are deliberately passed in with
 * old content, because the functions that write into them must leave none of it behind.
 */
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <string>

using engine::Bytes;
using engine::Crypto;

namespace {

// Reads two digits per byte, so "0f10" gives 15 and 16. An odd last digit is ignored, and a pair
// that does not start with a hex digit makes std::stoi throw.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// A published example with its values in hex; `source` only labels failures.
struct AesVector {
    const char* source;
    const char* key;
    const char* plain;
    const char* cipher;
};

// FIPS-197 appendix C and NIST SP 800-38A F.1 (ECB, four blocks).
const AesVector kAesVectors[] = {
    {"FIPS-197 C.1", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
     "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"FIPS-197 C.2", "000102030405060708090a0b0c0d0e0f1011121314151617",
     "00112233445566778899aabbccddeeff", "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"FIPS-197 C.3", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
    {"SP 800-38A F.1.1", "2b7e151628aed2a6abf7158809cf4f3c",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
     "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
     "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
    {"SP 800-38A F.1.3", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
     "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
     "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
    {"SP 800-38A F.1.5", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
     "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710",
     "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
     "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
};

}  // namespace

TEST(CryptoTest, AesEcbMatchesTheStandardVectorsAndAddsOnePaddingBlock) {
    for (const auto& v : kAesVectors) {
        SCOPED_TRACE(v.source);
        const Bytes key = FromHex(v.key);
        const Bytes plain = FromHex(v.plain);
        const auto cipher = Crypto::AesEcbEncrypt(key, plain);
        // Fatal, because the lines below dereference the result.
        ASSERT_TRUE(cipher.has_value());
        // A whole-block input gains a full block of padding (16 bytes of 0x10).
        ASSERT_EQ(cipher->size(), plain.size() + 16);
        // The published ciphertexts have no padding, so the block added by this implementation is
        // cut off before comparing. A four-block input of 64 bytes gives 80 bytes, of which the
        // first 64 are compared.
        EXPECT_EQ(Bytes(cipher->begin(), cipher->end() - 16), FromHex(v.cipher));
        EXPECT_EQ(Crypto::AesEcbDecrypt(key, *cipher), plain);
        // ECB encrypts each block on its own, so the last one can be decrypted alone. The result
        // must be present but empty, which is different from the nullopt of a refusal.
        const auto padding = Crypto::AesEcbDecrypt(
            key, std::span<const std::uint8_t>(*cipher).subspan(cipher->size() - 16));
        EXPECT_EQ(padding, Bytes{}) << "the last block is padding only";
    }
}

TEST(CryptoTest, AesPadsEveryLengthAndIdenticalInputsGiveIdenticalOutput) {
    const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
    std::string reused(100, 'x');  // longer than any stored text below: nothing of it may remain
    for (std::size_t length = 0; length <= 33; ++length) {
        // Filling the text with its own length makes it resemble padding. At length 16 it is
        // sixteen bytes of 0x10, exactly like the block that gets added, and decryption must still
        // remove only the added one.
        const Bytes plain(length, static_cast<std::uint8_t>(length));
        const auto cipher = Crypto::AesEcbEncrypt(key, plain);
        ASSERT_TRUE(cipher.has_value());
        // There is always at least one byte of padding: lengths 0 and 15 give 16 bytes, 16 gives
        // 32 and 33 gives 48.
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16) << length;
        // There is no random initial value, so repeating the call must repeat the output.
        EXPECT_EQ(Crypto::AesEcbEncrypt(key, plain), cipher) << length;
        ASSERT_TRUE(Crypto::AesEcbEncryptBase64(key, plain, reused)) << length;
        EXPECT_EQ(reused, Crypto::Base64Encode(*cipher)) << length;
        EXPECT_EQ(Crypto::AesEcbDecrypt(key, *cipher), plain) << length;
    }
}

// The fused cipher works a few KB at a time and keeps what an earlier call wrote for unchanged
// parts: after any change (in the middle, at either end, of the length) its text must be exactly
// that of encrypting and encoding the new text afresh.
TEST(CryptoTest, AesInBase64GivesTheFreshTextAfterEveryChange) {
    const Bytes key(32, 7);
    Bytes plain(20'000);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The pattern differs even between bytes 256 apart, so output taken from a wrong position
        // would not go unnoticed.
        plain[i] = static_cast<std::uint8_t>(i * 131 + i / 7);
    }
    // The reference result, computed in two steps without any memory of earlier calls.
    auto fresh = [&key](const Bytes& text) {
        return Crypto::Base64Encode(*Crypto::AesEcbEncrypt(key, text));
    };
    std::string out;
    Bytes previous;
    auto check = [&](const char* change) {
        // `out` and `previous` belong together: `previous` must be the plain text from which the
        // current content of `out` was made. That is why it is updated only after the call, and
        // why the order of the checks below matters. Both are empty the first time.
        ASSERT_TRUE(Crypto::AesEcbEncryptBase64(key, plain, out, previous)) << change;
        EXPECT_EQ(out, fresh(plain)) << change;
        previous = plain;
    };
    check("first");
    check("unchanged");
    plain[5000] ^= 1;
    check("one byte in the middle");
    plain.front() ^= 1;
    plain.back() ^= 1;
    check("the first and the last byte");
    plain.insert(plain.end(), 7'000, 0x42);
    check("grown");
    // 6,144 is twice 3,072, a size that both 16-byte cipher blocks and 3-byte Base64 groups divide
    // evenly. The next cut, to 3,071, ends one byte short of it.
    plain.resize(6'144);
    check("cut to whole steps");
    plain.resize(3'071);
    check("cut inside the first step");
    // Every later byte moves by one place, so nearly all of the earlier output becomes useless
    // although the content is almost the same.
    plain.insert(plain.begin(), 0x11);
    check("shifted by one byte");
    // Even an empty text produces output: one padding block, which is 24 Base64 characters.
    plain.clear();
    check("emptied");
}

TEST(CryptoTest, AesRefusesBadKeysLengthsAndPadding) {
    const Bytes key16(16, 1);
    const Bytes block(16, 0);  // decrypts to a block whose last byte is not valid padding
    const auto unpadded = Crypto::AesEcbEncrypt(key16, block);
    ASSERT_TRUE(unpadded.has_value());
    // The 16 zero bytes encrypt to two blocks, the second being pure padding. Without it the text
    // ends in a zero byte, and valid padding ends in a value from 1 to 16.
    const Bytes firstBlockOnly(unpadded->begin(), unpadded->begin() + 16);

    // AES keys have 16, 24 or 32 bytes; most of these sizes are direct neighbours of a valid one.
    const std::size_t badKeySizes[] = {0, 15, 17, 31, 33, 64};
    for (std::size_t size : badKeySizes) {
        const Bytes key(size, 1);
        EXPECT_EQ(Crypto::AesEcbEncrypt(key, block), std::nullopt) << size;
        std::string out(8, 'x');
        EXPECT_FALSE(Crypto::AesEcbEncryptBase64(key, block, out)) << size;
        // A refusal empties the output, so a caller that ignores the return value does not go on
        // with an old text.
        EXPECT_EQ(out, "") << size;
        EXPECT_EQ(Crypto::AesEcbDecrypt(key, *unpadded), std::nullopt) << size;
    }
    // Empty input is refused as well, since even an empty text encrypts to one block. The sizes 15
    // and 33 are not multiples of the block size.
    EXPECT_EQ(Crypto::AesEcbDecrypt(key16, Bytes{}), std::nullopt);
    EXPECT_EQ(Crypto::AesEcbDecrypt(key16, Bytes(15, 0)), std::nullopt);
    EXPECT_EQ(Crypto::AesEcbDecrypt(key16, Bytes(33, 0)), std::nullopt);
    EXPECT_EQ(Crypto::AesEcbDecrypt(key16, firstBlockOnly), std::nullopt);
}

TEST(CryptoTest, Md5MatchesRfc1321) {
    // The longer texts matter for block handling: 62 characters leave too little room for the
    // length field in the first 64-byte block, and 80 characters fill more than one block with
    // text.
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Crypto::Md5Hex(c.text), c.digest) << c.text;
        EXPECT_EQ(Crypto::Md5(Crypto::AsBytes(c.text)), FromHex(c.digest)) << c.text;
    }
}

TEST(CryptoTest, Base64MatchesRfc4648) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    std::string reused;
    for (const auto& c : cases) {
        const auto plain = Crypto::AsBytes(c.plain);
        EXPECT_EQ(Crypto::Base64Encode(plain), c.encoded) << c.plain;
        // Text left behind would make the result too long, and a missing "=" could not be supplied
        // by the old content.
        reused.assign(40, 'x');  // a left-over text longer than every case, with no "=" in it
        Crypto::Base64EncodeInto(plain, reused);
        EXPECT_EQ(reused, c.encoded) << c.plain;
        EXPECT_EQ(Crypto::Base64Decode(c.encoded), Bytes(plain.begin(), plain.end())) << c.plain;
    }
}

TEST(CryptoTest, HexWritesTwoLowerCaseDigitsPerByte) {
    EXPECT_EQ(Crypto::ToHex(Bytes{}), "");
    // 0x0f checks that a leading zero is kept; without it the digits of later bytes would shift.
    EXPECT_EQ(Crypto::ToHex(Bytes{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
}

TEST(CryptoTest, Base64RoundTripsEveryByteValue) {
    Bytes all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<std::uint8_t>(i));
    }
    const std::string encoded = Crypto::Base64Encode(all);
    // Makes sure that the last two characters of the alphabet really occur, so that the decoding
    // below covers them.
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(Crypto::Base64Decode(encoded), all);
}

// Base64 the slow way: six bits at a time, then "=" to a multiple of four characters.
std::string Base64BitByBit(const Bytes& data) {
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t bit = 0; bit < data.size() * 8; bit += 6) {
        int value = 0;
        for (std::size_t k = bit; k < bit + 6; ++k) {
            // Takes bits from the highest of each byte downwards and reads zeros past the end. The
            // byte 0x66 ("f") gives 011001, which is 25 or 'Z', then 10 filled up to 100000, which
            // is 32 or 'g'.
            const int set = k < data.size() * 8 ? (data[k / 8] >> (7 - k % 8)) & 1 : 0;
            value = value * 2 + set;
        }
        text += alphabet[value];
    }
    // Two characters left over get two "=", three get one. The outer remainder keeps a complete
    // group from getting four.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

TEST(CryptoTest, Base64OfEveryLengthUpToEightyMatchesTheBitByBitEncoding) {
    // Lengths around the encoder's wide steps of twelve bytes, its steps of six bytes and its
    // three-byte tail.
    Bytes data;
    for (int length = 0; length <= 80; ++length) {
        EXPECT_EQ(Crypto::Base64Encode(data), Base64BitByBit(data)) << length << " bytes";
        // Appended after the check, so `data` holds exactly `length` bytes in each round, starting
        // with none.
        data.push_back(static_cast<std::uint8_t>(length * 97 + 13));
    }
}

TEST(CryptoTest, Base64DecodingIsStrict) {
    // Among these are missing or misplaced padding, white space, the URL variant's "-" and "_",
    // and two complete texts joined together. The last entry has a valid length, so it must be
    // refused for its bytes above 0x7f.
    const char* rejected[] = {
        "Zg",    "Zg=",   "Z===",   "====", "=Zm9",  "Zm=v",    "Zg==Zg==",
        "Zm9v!", "Zm 9v", "Zm9v\n", "Zm-_", "Zm9v=", "Zm9vYg=", "\xe6\xb8\xb8\xe5",
    };
    for (const char* text : rejected) {
        EXPECT_EQ(Crypto::Base64Decode(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(CryptoTest, SecureRandomBytesFillTheWholeBuffer) {
    Bytes first(64, 0);
    Bytes second(64, 0);
    Crypto::SecureRandomBytes(first);
    Crypto::SecureRandomBytes(second);
    EXPECT_NE(first, Bytes(64, 0));
    EXPECT_NE(first, second);
    // Every byte is written: the last bytes are not left at zero in both draws.
    EXPECT_FALSE(first[62] == 0 && first[63] == 0 && second[62] == 0 && second[63] == 0);
}
