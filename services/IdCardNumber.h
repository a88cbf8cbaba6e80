#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// A resident ID-card number of 18 characters: a six-digit area code, the birth date as
// yyyymmdd, a three-digit sequence number and a check character ('0' to '9' or 'X') computed
// from the first 17 digits by the weighted sum modulo 11.
class IdCardNumber {
public:
    // Earliest birth year accepted.
    static constexpr int kFirstBirthYear = 1900;

    // The number when `text` is a well-formed number whose check character matches (a lower-case
    // 'x' counts as 'X') and whose birth date is a real date from kFirstBirthYear to `today`;
    // nullopt otherwise.
    static std::optional<IdCardNumber> Parse(std::string_view text,
                                             std::chrono::year_month_day today);
    // The check character of the first 17 digits of a number; '\0' when they are not 17 digits.
    static char CheckCharacter(std::string_view first17);
    // Whole years from `birth` to `day` (a person born on 29 February has a birthday on 1 March
    // in other years).
    static int AgeOn(std::chrono::year_month_day birth, std::chrono::year_month_day day);

    // The number as 18 characters with an upper-case 'X'.
    const std::string& Text() const { return _text; }
    // The birth date it holds.
    std::chrono::year_month_day BirthDate() const { return _birthDate; }

private:
    IdCardNumber(std::string text, std::chrono::year_month_day birthDate)
        : _text(std::move(text)), _birthDate(birthDate) {}

    std::string _text;                       // the normalised number
    std::chrono::year_month_day _birthDate;  // the birth date it holds
};

}  // namespace services
