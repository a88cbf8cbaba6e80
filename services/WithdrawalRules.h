#pragma once

#include "config/WithdrawId.h"
#include "services/PayTables.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace services {

// What the game server pays for one withdrawal, decided from its own tables and the player's
// ledger; the game's word decides nothing.
// - A cash-out option: it exists (the first row with the id) and is not disabled (maxCount 0);
//   the ordinal is the next one (the payments of the option so far + 1) and within maxCount (one
//   payment for -1); every enabled option listed before it is used up; its cost for this
//   ordinal (WithDrawConfig::GetCostAdCoin) is at most the player's advertisement coins.
// - A daily-benefit target: it exists; the ordinal is the next one and at most `number`; it
//   costs no advertisement coins (the videos that filled it paid for it).
// - A seven-day milestone: it exists; paid once, with ordinal 1, its `actualAmount`; no cost.
class WithdrawalRules {
public:
    // Largest amount one payment may have, in yuan; a table asking for more is not paid.
    static constexpr double kMaxAmountYuan = 100000.0;

    // What a withdrawal pays and costs.
    struct Payout {
        std::int64_t amount = 0;      // ten-thousandths of a yuan
        std::int32_t adCoinCost = 0;  // advertisement coins to deduct
    };

    // The rules over these tables.
    explicit WithdrawalRules(PayTables tables) : _tables(std::move(tables)) {}

    // The payout of withdrawal `id` for a player holding `adCoin` advertisement coins whose
    // ledger holds `paidCounts[row id]` payments of each row of the id's table; nullopt and the
    // reason (for the log) when it is not paid.
    std::optional<Payout> Decide(const zeph::WithdrawId& id, std::int32_t adCoin,
                                 const std::map<std::int32_t, std::int32_t>& paidCounts,
                                 std::string& reason) const;

private:
    // The cash-out rules.
    std::optional<Payout> DecideCashOut(const zeph::WithdrawId& id, std::int32_t adCoin,
                                        const std::map<std::int32_t, std::int32_t>& paidCounts,
                                        std::string& reason) const;

    PayTables _tables;  // the server's copy of the tables
};

}  // namespace services
