#pragma once

#include "config/WithdrawId.h"

#include <cstdint>
#include <string>

namespace services {

// One payment of the game server's ledger.
struct Payment {
    std::string playerId;    // who was paid
    std::string withdrawId;  // the withdrawal id as the game sent it (one payment per id)
    zeph::WithdrawTable table = zeph::WithdrawTable::CashOut;  // the table of the row paid
    std::int32_t rowId = 0;                                    // the row of that table
    std::int32_t ordinal = 0;                                  // which payment of that row
    std::int64_t amount = 0;      // paid, in ten-thousandths of a yuan (the game's coins)
    std::int32_t adCoinCost = 0;  // advertisement coins charged for it
    std::int64_t paidAt = 0;      // when, in seconds since 1970-01-01 UTC
    std::string openId;           // the WeChat open id paid ("" for payments of an earlier version)
    std::string userId;           // the WeChat user id paid ("" for payments of an earlier version)

    friend bool operator==(const Payment&, const Payment&) = default;
};

}  // namespace services
