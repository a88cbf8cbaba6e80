/*
 * Checks that a withdraw id and its text convert both ways, and that Parse() accepts only texts
 * that Text() would write. An id whose row or ordinal is out of range has no text.
 */
#include "config/WithdrawId.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zeph {
namespace {

TEST(WithdrawIdTest, EachTableWritesItsOwnRange) {
    // The last two digits are the ordinal and those before it the row, so CashOut row 3, ordinal 2
    // gives 302. DailyBenefit adds 100000 to that, SevenGoal 200000.
    const struct {
        WithdrawId id;
        std::string text;
    } cases[] = {
        {{WithdrawTable::CashOut, 3, 2}, "302"},
        {{WithdrawTable::CashOut, 1, 1}, "101"},
        {{WithdrawTable::DailyBenefit, 1, 1}, "100101"},
        {{WithdrawTable::SevenGoal, 4, 1}, "200401"},
        {{WithdrawTable::CashOut, WithdrawId::kMaxRowId, WithdrawId::kMaxOrdinal}, "99999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.id.Text(), c.text);
        EXPECT_EQ(WithdrawId::Parse(c.text), c.id) << c.text;
    }
}

TEST(WithdrawIdTest, RowsAndOrdinalsOutOfRangeHaveNoId) {
    EXPECT_EQ((WithdrawId{WithdrawTable::CashOut, 0, 1}.Text()), std::nullopt);
    EXPECT_EQ((WithdrawId{WithdrawTable::CashOut, 1, 0}.Text()), std::nullopt);
    EXPECT_EQ((WithdrawId{WithdrawTable::SevenGoal, 1000, 1}.Text()), std::nullopt);
    EXPECT_EQ((WithdrawId{WithdrawTable::DailyBenefit, 1, 100}.Text()), std::nullopt);
}

TEST(WithdrawIdTest, AnythingButAnIdItWroteIsRefused) {
    // 100 has ordinal 0 and 100001 has row 0; 0302 has a valid value but is not how 302 is
    // written.
    for (const char* text : {"", "15", "100", "300101", "0302", "+302", " 302", "30a", "-302",
                             "1e3", "99999999999", "100001"}) {
        EXPECT_EQ(WithdrawId::Parse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace zeph
