#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The tables a payment can come from. The game server tells them apart by the id's range.
enum class WithdrawTable {
    CashOut,       // an option of the cash-out window
    DailyBenefit,  // a target of the daily-benefits window
    SevenGoal,     // a cash milestone of the seven-day goals
};

// The withdrawal id sent with "withdraw": the table's base + the row id × 100 + the ordinal of
// this payment of that row. Cash-out options have base 0 (the second withdrawal of option 3 is
// 302, as the cash-out table has always been paid), daily-benefit targets 100000 and seven-day
// milestones 200000, so ids of the three tables never collide and the server knows which table
// it must look the row up in.
struct WithdrawId {
    // Highest row id an id can carry.
    static constexpr std::int32_t kMaxRowId = 999;
    // Highest ordinal an id can carry.
    static constexpr std::int32_t kMaxOrdinal = 99;

    WithdrawTable table = WithdrawTable::CashOut;  // which table the row belongs to
    std::int32_t rowId = 0;                        // the row's id, 1 to kMaxRowId
    std::int32_t ordinal = 0;                      // which payment of that row, 1 to kMaxOrdinal

    // The id as a number; nullopt when the row id or ordinal is out of range.
    std::optional<std::int32_t> Number() const;
    // The id in decimal; nullopt when the row id or ordinal is out of range.
    std::optional<std::string> Text() const;
    // Reads an id written by Text(); nullopt for anything else (not decimal, out of range).
    static std::optional<WithdrawId> Parse(std::string_view text);

    friend bool operator==(const WithdrawId&, const WithdrawId&) = default;
};

}  // namespace zeph
