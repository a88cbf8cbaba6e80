#include "services/WithdrawalRules.h"

#include <algorithm>
#include <cmath>

namespace services {

namespace {

using Counts = std::map<std::int32_t, std::int32_t>;

// The payments the ledger holds of a row.
std::int32_t CountOf(const Counts& counts, std::int32_t rowId) {
    const auto it = counts.find(rowId);
    return it != counts.end() ? it->second : 0;
}

// The first row of a table with the id, or nullptr.
template <class Record>
const Record* RowOf(const std::vector<Record>& rows, std::int32_t id) {
    const auto it = std::ranges::find(rows, id, &Record::id);
    return it != rows.end() ? &*it : nullptr;
}

// A table amount in yuan as ten-thousandths of a yuan, the nearest whole number; nullopt for an
// amount that is no sum to pay (not above 0, not finite, above the largest payment).
std::optional<std::int64_t> AmountOf(float yuan) {
    const double amount = yuan;
    if (!std::isfinite(amount) || amount <= 0.0 || amount > WithdrawalRules::kMaxAmountYuan) {
        return std::nullopt;
    }
    return std::llround(amount * 10000.0);
}

// The payout of a row before any cost: checks that the ordinal is the next one and within
// `uses`, and that the amount is payable.
std::optional<WithdrawalRules::Payout> NextPayout(const zeph::WithdrawId& id, float yuan,
                                                  std::int32_t uses, const Counts& counts,
                                                  std::string& reason) {
    const std::int32_t paid = CountOf(counts, id.rowId);
    if (paid >= uses) {
        reason = "the row is used up";
        return std::nullopt;
    }
    if (id.ordinal != paid + 1) {
        reason = "the ordinal is not the next payment of the row";
        return std::nullopt;
    }
    const auto amount = AmountOf(yuan);
    if (!amount) {
        reason = "the table's amount is no sum to pay";
        return std::nullopt;
    }
    return WithdrawalRules::Payout{.amount = *amount, .adCoinCost = 0};
}

}  // namespace

std::optional<WithdrawalRules::Payout> WithdrawalRules::Decide(const zeph::WithdrawId& id,
                                                               std::int32_t adCoin,
                                                               const Counts& paidCounts,
                                                               std::string& reason) const {
    switch (id.table) {
        case zeph::WithdrawTable::CashOut:
            return DecideCashOut(id, adCoin, paidCounts, reason);
        case zeph::WithdrawTable::DailyBenefit:
            if (const auto* target = RowOf(_tables.dailyBenefit, id.rowId)) {
                return NextPayout(id, target->amount, target->number, paidCounts, reason);
            }
            break;
        case zeph::WithdrawTable::SevenGoal:
            if (const auto* milestone = RowOf(_tables.sevenGoal, id.rowId)) {
                return NextPayout(id, milestone->actualAmount, 1, paidCounts, reason);
            }
            break;
    }
    reason = "no such row in the table";
    return std::nullopt;
}

std::optional<WithdrawalRules::Payout> WithdrawalRules::DecideCashOut(const zeph::WithdrawId& id,
                                                                      std::int32_t adCoin,
                                                                      const Counts& paidCounts,
                                                                      std::string& reason) const {
    const auto& options = _tables.cashOut;
    const auto option = std::ranges::find(options, id.rowId, &zeph::WithDrawConfig::id);
    if (option == options.end()) {
        reason = "no such row in the table";
        return std::nullopt;
    }
    if (option->Uses() == 0) {
        reason = "the option is disabled";
        return std::nullopt;
    }
    // Options unlock in table order: every enabled one before it must be used up.
    const bool blocked =
        std::any_of(options.begin(), option, [&](const zeph::WithDrawConfig& earlier) {
            return CountOf(paidCounts, earlier.id) < earlier.Uses();
        });
    if (blocked) {
        reason = "an earlier option is not used up";
        return std::nullopt;
    }
    auto payout = NextPayout(id, option->amount, option->Uses(), paidCounts, reason);
    if (!payout) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> cost = option->GetCostAdCoin(CountOf(paidCounts, id.rowId));
    if (!cost || *cost < 0) {
        reason = "the table holds no cost for this payment";
        return std::nullopt;
    }
    if (*cost > adCoin) {
        reason = "not enough advertisement coins";
        return std::nullopt;
    }
    payout->adCoinCost = *cost;
    return payout;
}

}  // namespace services
