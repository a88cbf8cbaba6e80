// ID-card numbers: the check character, the birth date and the age it gives.
#include "services/IdCardNumber.h"

#include <gtest/gtest.h>

namespace services {
namespace {

using namespace std::chrono;

// A fixed day in place of the clock, so BornTomorrow stays exactly one day ahead.
constexpr year_month_day kToday = year(2026) / 12 / 25;

TEST(IdCardNumber, AcceptsValidNumbersAndReadsTheirBirthDate) {
    const auto adult = IdCardNumber::Parse("440304198511200021", kToday);
    ASSERT_TRUE(adult);
    EXPECT_EQ(adult->BirthDate(), year(1985) / 11 / 20);
    // A lower-case x is accepted and stored as X.
    const auto withX = IdCardNumber::Parse("11010519900307451x", kToday);
    ASSERT_TRUE(withX);
    EXPECT_EQ(withX->Text(), "11010519900307451X");
    EXPECT_TRUE(IdCardNumber::Parse("110105200802291006", kToday));  // born on 29 February
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BadNumber {
    const char* name;
    const char* text;
};

class IdCardNumberBadTest : public testing::TestWithParam<BadNumber> {};

TEST_P(IdCardNumberBadTest, IsRefused) {
    EXPECT_FALSE(IdCardNumber::Parse(GetParam().text, kToday));
}

// The four numbers with bad dates end in the check character that fits their digits, so only the
// date can get them refused. The two of wrong length are the valid 440304198511200021 without its
// last digit and with a 1 added.
INSTANTIATE_TEST_SUITE_P(
    Numbers, IdCardNumberBadTest,
    testing::Values(BadNumber{"WrongCheckCharacter", "440304198511200022"},
                    BadNumber{"XWhereADigitIsDue", "44030419851120002X"},
                    BadNumber{"SeventeenCharacters", "44030419851120002"},
                    BadNumber{"NineteenCharacters", "4403041985112000211"},
                    BadNumber{"LetterInside", "4403041985A1200021"}, BadNumber{"Empty", ""},
                    BadNumber{"ThirteenthMonth", "110105199013074513"},
                    BadNumber{"TwentyNinthFebruaryOfACommonYear", "110105200902291003"},
                    BadNumber{"BornTomorrow", "110105202612261008"},
                    BadNumber{"BornBefore1900", "11010518991231100X"}),
    [](const auto& param) { return std::string(param.param.name); });

// With the standard weights the first sum is 222, and 222 mod 11 = 2 stands for X; the second is
// 209, and 209 mod 11 = 0 stands for 1. Sixteen digits are one too few, so the answer is a zero
// character.
TEST(IdCardNumber, TheCheckCharacterFollowsTheWeightedSum) {
    EXPECT_EQ(IdCardNumber::CheckCharacter("11010519900307451"), 'X');
    EXPECT_EQ(IdCardNumber::CheckCharacter("44030419851120002"), '1');
    EXPECT_EQ(IdCardNumber::CheckCharacter("4403041985112000"), '\0');
}

struct AgeCase {
    year_month_day birth;
    year_month_day day;
    int age;
};

class IdCardNumberAgeTest : public testing::TestWithParam<AgeCase> {};

TEST_P(IdCardNumberAgeTest, CountsWholeYears) {
    EXPECT_EQ(IdCardNumber::AgeOn(GetParam().birth, GetParam().day), GetParam().age);
}

// The birthday itself already counts. 1 February is past a 31 January birthday although its day
// number is smaller, and someone born on 29 February turns a year older on 1 March in common
// years.
INSTANTIATE_TEST_SUITE_P(Birthdays, IdCardNumberAgeTest,
                         testing::Values(AgeCase{year(2008) / 12 / 25, year(2026) / 12 / 24, 17},
                                         AgeCase{year(2008) / 12 / 25, year(2026) / 12 / 25, 18},
                                         AgeCase{year(2008) / 1 / 31, year(2026) / 2 / 1, 18},
                                         AgeCase{year(2008) / 2 / 29, year(2026) / 2 / 28, 17},
                                         AgeCase{year(2008) / 2 / 29, year(2026) / 3 / 1, 18},
                                         AgeCase{year(2026) / 12 / 25, year(2026) / 12 / 25, 0}));

}  // namespace
}  // namespace services
