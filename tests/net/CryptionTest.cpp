// The message cipher: known answers, round trips for every key length, refusals of wrong keys,
// malformed Base64 and unusable key lengths, the identity cipher and the built-in key holder.
#include "config/BuildSettings.h"
#include "net/AES.h"
#include "net/Cryption.h"
#include "net/NoCryption.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

// One message with the Base64 text its key must turn it into; each case is checked in both
// directions.
struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;  // from an independent AES-ECB/PKCS#7 implementation
};

TEST(Cryption, MatchesKnownAnswersForEachKeyLength) {
    // The keys are 16, 24 and 32 bytes long, the three AES key sizes. Padding fills the last
    // block: the 5 bytes of "hello" become 16, which Base64 writes as 24 characters.
    const KnownAnswer cases[] = {
        {"5f3a9c1e7b2d4086", "hello", "YeEzCiXpZQIHSGpgVfxL0A=="},
        {"0123456789abcdef01234567", "金币", "v6qSojjEZU9zIRsl6R1Wjg=="},
        {"0123456789abcdef0123456789abcdef", R"({"status":"success","msg":"{}"})",
         "cNkr6JRnUBGRfhdV7QoOmfx/dSOP0frJ0TyrMmnljbM="},
    };
    for (const KnownAnswer& c : cases) {
        const Cryption cipher(c.key);
        EXPECT_EQ(cipher.ConductEncryption(c.plain), c.cipher) << c.key;
        EXPECT_EQ(cipher.ConductDecrypt(c.cipher), c.plain) << c.key;
    }
}

TEST(Cryption, RoundTripsEmptyBlockSizedAndLongTexts) {
    const Cryption cipher("0123456789abcdef");
    // The edge cases of the padding: an empty text still becomes one block, and 16 bytes become 32
    // because a full last block gets another one of padding.
    for (const std::string& text :
         {std::string(), std::string(16, 'x'), std::string(1000, 'y') + "元"}) {
        const auto encrypted = cipher.ConductEncryption(text);
        ASSERT_TRUE(encrypted);
        EXPECT_EQ(encrypted->size() % 4, 0u);
        EXPECT_EQ(cipher.ConductDecrypt(*encrypted), text);
    }
}

TEST(Cryption, RefusesAWrongKeyMalformedBase64AndCutTexts) {
    const Cryption cipher("5f3a9c1e7b2d4086");
    // This key differs from the right one in its first character only.
    EXPECT_EQ(Cryption("6f3a9c1e7b2d4086").ConductDecrypt("YeEzCiXpZQIHSGpgVfxL0A=="),
              std::nullopt);
    // In turn: characters outside Base64, a length of 23 that is no multiple of four, and two
    // well-formed texts of 12 and 2 bytes, which are no whole number of 16-byte blocks.
    for (const char* bad : {"not base64!", "YeEzCiXpZQIHSGpgVfxL0A=", "YeEzCiXpZQIHSGpg", "aGk="}) {
        EXPECT_EQ(cipher.ConductDecrypt(bad), std::nullopt) << bad;
    }
}

TEST(Cryption, AKeyOfAnUnusableLengthNeitherEncryptsNorDecrypts) {
    const Cryption cipher("short");
    // Construction accepts the bad key. It shows here and in the empty results below.
    EXPECT_FALSE(cipher.HasUsableKey());
    EXPECT_EQ(cipher.ConductEncryption("hello"), std::nullopt);
    EXPECT_EQ(cipher.ConductDecrypt("YeEzCiXpZQIHSGpgVfxL0A=="), std::nullopt);
}

TEST(NoCryption, PassesTextsThroughUnchanged) {
    const NoCryption cipher;
    EXPECT_EQ(cipher.ConductEncryption(R"({"a":1})"), R"({"a":1})");
    // The input is no Base64, so any attempt to decode it would fail.
    EXPECT_EQ(cipher.ConductDecrypt("not base64!"), "not base64!");
}

TEST(AES, UsesTheBuiltInKeyOfTheBuildSettings) {
    BuildSettings settings;
    settings.messageKey = "5f3a9c1e7b2d4086";
    // AES takes no key argument and uses that of the current settings, so they must be set before
    // the first call.
    BuildSettings::SetCurrent(settings);
    EXPECT_EQ(AES::Encrypt("hello"), "YeEzCiXpZQIHSGpgVfxL0A==");
    EXPECT_EQ(AES::Decrypt("YeEzCiXpZQIHSGpgVfxL0A=="), "hello");

    settings.messageKey = "";
    BuildSettings::SetCurrent(settings);
    EXPECT_EQ(AES::Decrypt("YeEzCiXpZQIHSGpgVfxL0A=="), std::nullopt);
}

}  // namespace
}  // namespace zeph
