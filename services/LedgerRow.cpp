#include "services/LedgerRow.h"

#include "engine/log/Log.h"

#include <array>
#include <utility>

namespace services {

namespace {

// The stored name of each table kind, in the order of zeph::WithdrawTable.
constexpr std::array<const char*, 3> kTableKinds = {"cashout", "dailybenefit", "sevengoal"};

// The table kind of a stored name, or nullopt.
std::optional<zeph::WithdrawTable> KindOf(const std::string& name) {
    for (std::size_t i = 0; i < kTableKinds.size(); ++i) {
        if (name == kTableKinds[i]) {
            return static_cast<zeph::WithdrawTable>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string LedgerRow::KindName(zeph::WithdrawTable table) {
    return kTableKinds[static_cast<std::size_t>(table)];
}

std::optional<std::int32_t> LedgerRow::Int32(std::int64_t value) {
    return std::in_range<std::int32_t>(value) ? std::optional(static_cast<std::int32_t>(value))
                                              : std::nullopt;
}

std::optional<Payment> LedgerRow::ToPayment() const {
    const auto table = KindOf(tableKind);
    const auto row = Int32(rowId);
    const auto nth = Int32(ordinal);
    const auto cost = Int32(adCoinCost);
    if (!table || !row || !nth || !cost) {
        engine::Log::Error("services: a payment of the ledger holds values out of range");
        return std::nullopt;
    }
    return Payment{.playerId = playerId,
                   .withdrawId = withdrawId,
                   .table = *table,
                   .rowId = *row,
                   .ordinal = *nth,
                   .amount = amount,
                   .adCoinCost = *cost,
                   .paidAt = paidAt,
                   .openId = openId,
                   .userId = userId};
}

}  // namespace services
