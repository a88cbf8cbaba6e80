#pragma once

#include "config/WithdrawId.h"
#include "services/Payment.h"

#include <cstdint>
#include <optional>
#include <string>

namespace services {

// One payment as a store reads it from the ledger's columns, before its values are checked, and
// the conversions both stores share between stored values and the services' records.
struct LedgerRow {
    std::string playerId;
    std::string withdrawId;
    std::string tableKind;  // the stored name of the table (KindName)
    std::int64_t rowId = 0;
    std::int64_t ordinal = 0;
    std::int64_t amount = 0;
    std::int64_t adCoinCost = 0;
    std::int64_t paidAt = 0;
    std::string openId;
    std::string userId;

    // The payment of the row, or nullopt (logged) when it holds values no payment has.
    std::optional<Payment> ToPayment() const;

    // The stored name of a table kind.
    static std::string KindName(zeph::WithdrawTable table);
    // A stored integer that must fit 32 bits, or nullopt.
    static std::optional<std::int32_t> Int32(std::int64_t value);
};

}  // namespace services
