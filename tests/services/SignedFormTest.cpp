// Signed form bodies: the digest over the raw text, refusals of forged, altered and malformed
// bodies, and raw values.
#include "services/SignedForm.h"

#include <gtest/gtest.h>

namespace services {
namespace {

constexpr const char* kSecret = "0c90cbd68b6d09161c98d5228cdd4dae";
constexpr const char* kForm =
    "app_id=1001&id_card=440304198511200021&player_id=p-1&real_name=张三&sub_app_id=1";
// MD5 of kForm + ":" + kSecret, computed with another MD5 implementation.
constexpr const char* kDigest = "5b56b09fd5ae2c66072640754aeaeebc";

// "sign" is taken off when the body is read: the digest covers the text before it, and Value does
// not offer it as a field.
TEST(SignedForm, SignsTheRawTextAndReadsItsValuesBack) {
    const std::string body = SignedForm::Sign(kForm, kSecret);
    EXPECT_EQ(body, std::string(kForm) + "&sign=" + kDigest);
    const auto form = SignedForm::Parse(body, kSecret);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Value("real_name"), "张三");
    EXPECT_EQ(form->Value("app_id"), "1001");
    EXPECT_EQ(form->Value("sign"), std::nullopt);
    EXPECT_EQ(form->Value("missing"), std::nullopt);
}

// Values are not URL-decoded: "%41" stays as it is instead of becoming "A", and "+" does not
// become a space. An empty value is "", unlike a missing key, which gives nullopt.
TEST(SignedForm, KeepsPercentSignsAndPlusesAsTheyAre) {
    const auto form = SignedForm::Parse(SignedForm::Sign("a=%41+b&c=", kSecret), kSecret);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Value("a"), "%41+b");
    EXPECT_EQ(form->Value("c"), "");
}

struct BadBody {
    const char* name;
    std::string body;
};

class SignedFormBadTest : public testing::TestWithParam<BadBody> {};

TEST_P(SignedFormBadTest, IsRefused) {
    EXPECT_FALSE(SignedForm::Parse(GetParam().body, kSecret));
}

const std::string kSigned = SignedForm::Sign(kForm, kSecret);

// AlteredValue swaps the first 11 characters, "app_id=1001", for "app_id=1002" and keeps the old
// digest. The digest is compared in lower case, so the right one in capitals is refused. The last
// four bodies are correctly signed, so there the form itself is at fault: a field without "=", an
// empty key, a repeated key, and a field that takes the reserved name "sign".
INSTANTIATE_TEST_SUITE_P(
    Bodies, SignedFormBadTest,
    testing::Values(
        BadBody{"OtherSecret", SignedForm::Sign(kForm, "ffffffffffffffffffffffffffffffff")},
        BadBody{"AlteredValue", "app_id=1002" + kSigned.substr(11)},
        BadBody{"UpperCaseDigest", std::string(kForm) + "&sign=5B56B09FD5AE2C66072640754AEAEEBC"},
        BadBody{"NoSignature", kForm}, BadBody{"EmptySignature", std::string(kForm) + "&sign="},
        BadBody{"Empty", ""}, BadBody{"FieldWithoutEquals", SignedForm::Sign("a=1&b", kSecret)},
        BadBody{"EmptyKey", SignedForm::Sign("=1", kSecret)},
        BadBody{"RepeatedKey", SignedForm::Sign("a=1&a=2", kSecret)},
        BadBody{"SignInsideTheForm", SignedForm::Sign("sign=1&a=2", kSecret)}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace services
