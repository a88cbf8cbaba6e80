/*
 * Packs a table, row id and payment ordinal into one decimal number and unpacks it again. Number
 * does the arithmetic, Text spells its result, and Parse reverses both.
 */
#include "config/WithdrawId.h"

#include "config/NumberText.h"

#include <array>

namespace zeph {

namespace {

// Id range of each table, in the order of WithdrawTable.
constexpr std::int32_t kTableSpan = 100000;
// Parse indexes this array with the value Number takes from the enum, so both orders must match.
constexpr std::array kTables = {WithdrawTable::CashOut, WithdrawTable::DailyBenefit,
                                WithdrawTable::SevenGoal};

}  // namespace

std::optional<std::int32_t> WithdrawId::Number() const {
    if (rowId < 1 || rowId > kMaxRowId || ordinal < 1 || ordinal > kMaxOrdinal) {
        return std::nullopt;
    }
    const auto base = static_cast<std::int32_t>(table) * kTableSpan;
    // Row 3, payment 2 of DailyBenefit gives 100000 + 300 + 2 = 100302. The largest offset, 99999,
    // stays below the next table's base.
    return base + rowId * 100 + ordinal;
}

std::optional<std::string> WithdrawId::Text() const {
    const std::optional<std::int32_t> number = Number();
    return number ? std::optional(std::to_string(*number)) : std::nullopt;
}

std::optional<WithdrawId> WithdrawId::Parse(std::string_view text) {
    std::int32_t number = 0;
    // Only plain digits: no sign, no white space, so one payment has exactly one spelling.
    const bool digits = !text.empty() && text.size() <= 9 && text.front() != '0' &&
                        text.find_first_not_of("0123456789") == std::string_view::npos;
    // Nine digits always fit in 32 bits.
    if (!digits || !NumberText::Parse(text, number)) {
        return std::nullopt;
    }
    const auto tableIndex = static_cast<std::size_t>(number / kTableSpan);
    if (tableIndex >= kTables.size()) {
        return std::nullopt;
    }
    const WithdrawId id{kTables[tableIndex], number % kTableSpan / 100, number % 100};
    // Rejects 100300, whose ordinal is 0; the remainders already keep both upper limits.
    if (id.rowId < 1 || id.ordinal < 1) {
        return std::nullopt;
    }
    return id;
}

}  // namespace zeph
