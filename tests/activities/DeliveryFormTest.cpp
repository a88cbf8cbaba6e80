// The delivery form's checks: the tips for each field and for saving, digits-only phone numbers
// and the length caps.
#include "activities/winphone/DeliveryForm.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zeph {
namespace {

// One row of the field table: a check, the text typed into the field and the tip expected back.
struct FieldCase {
    const char* name;
    // A plain function pointer fits only because the checks are static members, which lets one
    // table mix all three fields.
    std::optional<std::string_view> (*check)(std::string_view);
    // Owns its text because one row builds its value at run time; a view of that temporary string
    // would dangle once the row is stored.
    std::string value;
    std::optional<std::string_view> tip;  // nullopt: accepted
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class DeliveryFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(DeliveryFieldTest, EndingAnEditChecksTheField) {
    EXPECT_EQ(GetParam().check(GetParam().value), GetParam().tip);
}

const std::string kTwelve = "北京市海淀区中关村大街一号";  // 13 characters

// Rows sit on both sides of the limits: a name passes at 12 characters and fails at 13, a phone
// number needs exactly 11 digits, and an address passes at 12 characters but fails at 11 and at
// 51.
INSTANTIATE_TEST_SUITE_P(
    Fields, DeliveryFieldTest,
    testing::Values(
        FieldCase{"name", &DeliveryForm::CheckName, "张三", std::nullopt},
        FieldCase{"name_empty", &DeliveryForm::CheckName, "", "请输入名字"},
        FieldCase{"name_12_characters", &DeliveryForm::CheckName, "一二三四五六七八九十一二",
                  std::nullopt},
        FieldCase{"name_13_characters", &DeliveryForm::CheckName, "一二三四五六七八九十一二三",
                  "请输入名字"},
        FieldCase{"phone_11_digits", &DeliveryForm::CheckPhone, "13800138000", std::nullopt},
        FieldCase{"phone_10_digits", &DeliveryForm::CheckPhone, "1380013800", "请输入正确的手机号"},
        FieldCase{"phone_12_digits", &DeliveryForm::CheckPhone, "138001380001",
                  "请输入正确的手机号"},
        FieldCase{"phone_letters", &DeliveryForm::CheckPhone, "1380013800a", "请输入正确的手机号"},
        FieldCase{"phone_empty", &DeliveryForm::CheckPhone, "", "请输入正确的手机号"},
        FieldCase{"address", &DeliveryForm::CheckAddress, kTwelve, std::nullopt},
        FieldCase{"address_11_characters", &DeliveryForm::CheckAddress, "北京市海淀区中关村大街",
                  "请输入正确的地址"},
        FieldCase{"address_12_characters", &DeliveryForm::CheckAddress, "北京市海淀区中关村大街1",
                  std::nullopt},
        FieldCase{"address_too_long", &DeliveryForm::CheckAddress, std::string(51, 'a'),
                  "请输入正确的地址"},
        FieldCase{"address_empty", &DeliveryForm::CheckAddress, "", "请输入正确的地址"}),
    test::CaseName{});

TEST(DeliveryFormTest, SavingAsksForTheMissingFieldsInOrderThenChecksThem) {
    struct Case {
        const char *name, *phone, *address;
        std::optional<std::string_view> tip;
    };
    // Valid on its own, so in the row with the 7-digit phone number the tip can only come from the
    // phone check.
    const char* address = "北京市海淀区中关村大街一号";
    // An empty phone or address gets a different tip here than from its field check, which answers
    // empty and malformed text alike.
    for (const Case c : {Case{"", "", "", "请输入名字"}, Case{"张三", "", "", "请输入手机号"},
                         Case{"张三", "13800138000", "", "请输入地址"},
                         Case{"张三", "1380013", address, "请输入正确的手机号"},
                         Case{"张三", "13800138000", "近", "请输入正确的地址"},
                         Case{"张三", "13800138000", address, std::nullopt}}) {
        EXPECT_EQ(DeliveryForm::CheckSave(c.name, c.phone, c.address), c.tip)
            << c.name << "/" << c.phone << "/" << c.address;
    }
}

TEST(DeliveryFormTest, ThePhoneFieldKeepsElevenDigitsAndTextIsCleaned) {
    EXPECT_EQ(DeliveryForm::DigitsOnly("138-0013 8000"), "13800138000");
    // Digits past the eleventh are cut from the end, so the trailing 12345 is lost.
    EXPECT_EQ(DeliveryForm::DigitsOnly("1380013800012345"), "13800138000");
    EXPECT_EQ(DeliveryForm::DigitsOnly("一二三"), "");
    // The tab between the two characters goes too, so this is more than trimming the ends.
    EXPECT_EQ(DeliveryForm::Clean("  张\t三\n "), "张三");
    EXPECT_EQ(DeliveryForm::Clean("   "), "");
    // Counts characters, not bytes: in UTF-8 this text takes 3 + 3 + 2 = 8 bytes.
    EXPECT_EQ(DeliveryForm::Characters("张三ab"), 4);
}

}  // namespace
}  // namespace zeph
