/*
 * Checks an ID-card number and takes the birth date out of it. Parse first lets CheckCharacter
 * prove that the leading 17 characters are digits matching the last one, and only then reads some
 * of them as a date. AgeOn works on dates alone.
 */
#include "services/IdCardNumber.h"

#include <algorithm>
#include <array>

namespace services {

namespace {

using namespace std::chrono;

// Weights of the first 17 digits in the check sum.
constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// The check character by the weighted sum modulo 11.
constexpr std::string_view kCheckCharacters = "10X98765432";

bool IsDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// The number of a run of decimal digits.
int Number(std::string_view digits) {
    // Expects digits only, which Parse ensures through CheckCharacter; four digits are the longest
    // run passed, so the int cannot overflow.
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

char IdCardNumber::CheckCharacter(std::string_view first17) {
    if (first17.size() != kWeights.size() || !IsDigits(first17)) {
        return '\0';
    }
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i) {
        sum += (first17[i] - '0') * kWeights[i];
    }
    // The remainder indexes the table: a sum of 13 leaves 2, which picks 'X'.
    return kCheckCharacters[static_cast<std::size_t>(sum % 11)];
}

std::optional<IdCardNumber> IdCardNumber::Parse(std::string_view text, year_month_day today) {
    if (text.size() != 18) {
        return std::nullopt;
    }
    std::string number(text);
    if (number.back() == 'x') {
        number.back() = 'X';
    }
    const char check = CheckCharacter(std::string_view(number).substr(0, 17));
    // The '\0' test is needed on its own: a text ending in a null character would otherwise equal
    // the failure mark.
    if (check == '\0' || check != number.back()) {
        return std::nullopt;
    }
    const std::string_view digits = number;
    const year_month_day birth{year(Number(digits.substr(6, 4))),
                               month(static_cast<unsigned>(Number(digits.substr(10, 2)))),
                               day(static_cast<unsigned>(Number(digits.substr(12, 2))))};
    // ok() refuses 30 February, which sys_days alone would turn into a day in March. A birth on
    // `today` itself passes.
    if (!birth.ok() || birth.year() < year(kFirstBirthYear) || sys_days(birth) > sys_days(today)) {
        return std::nullopt;
    }
    return IdCardNumber(std::move(number), birth);
}

int IdCardNumber::AgeOn(year_month_day birth, year_month_day day) {
    // Born 29 February 2000, on 28 February 2018: 18 by the years, less 1 because the day is not
    // reached, so 17.
    int age = static_cast<int>(day.year()) - static_cast<int>(birth.year());
    const bool birthdayReached =
        day.month() > birth.month() || (day.month() == birth.month() && day.day() >= birth.day());
    return birthdayReached ? age : age - 1;
}

}  // namespace services
