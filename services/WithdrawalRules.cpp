/*
 * Decides whether one withdrawal is paid, and how much. Decide picks the rules by the id's table;
 * each set of rules finds the row, lets NextPayout check the ordinal and the amount, then adds its
 * own conditions. The first condition that fails sets the reason and ends the decision. Nothing is
 * stored here: the counts come in from the caller, who must record a payment before asking about
 * the next one.
 */
#include "services/WithdrawalRules.h"

#include <algorithm>
#include <cmath>

namespace services {

namespace {

using Counts = std::map<std::int32_t, std::int32_t>;

// The payments the ledger holds of a row.
std::int32_t CountOf(const Counts& counts, std::int32_t rowId) {
    // The ledger's map may lack rows that were never paid, so a missing row counts as 0.
    const auto it = counts.find(rowId);
    return it != counts.end() ? it->second : 0;
}

// The first row of a table with the id, or nullptr.
template <class Record>
const Record* RowOf(const std::vector<Record>& rows, std::int32_t id) {
    // The pointer leads into the vector passed in and is valid only as long as that vector is
    // unchanged. Of rows with the same id, the later ones are ignored.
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
    // Rounding removes the float's error: 0.3f is about 0.300000012, which gives 3000.00012 and so
    // 3000. The upper limit keeps the result at or below 1,000,000,000.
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
    // With 2 payments made and 3 uses, only ordinal 3 passes. Asking again for ordinal 2 is
    // refused, so a repeated request is not paid twice once the first is in the ledger.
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
                                                               const PayEvidence& evidence,
                                                               const Counts& paidCounts,
                                                               std::string& reason) const {
    switch (id.table) {
        case zeph::WithdrawTable::CashOut:
            return DecideCashOut(id, evidence.adCoin, paidCounts, reason);
        case zeph::WithdrawTable::DailyBenefit:
            return DecideDailyBenefit(id, evidence, paidCounts, reason);
        case zeph::WithdrawTable::SevenGoal:
            return DecideSevenGoal(id, evidence, paidCounts, reason);
    }
    // Reached when id.table holds a value outside the three tables, which an enum variable can.
    reason = "no such table";
    return std::nullopt;
}

std::optional<std::int32_t> WithdrawalRules::VideosToFill(const zeph::WithDrawVideoConfig& target) {
    const double step = target.randomRatioMax;
    if (!std::isfinite(step) || step <= 0.0) {
        return std::nullopt;
    }
    // The game adds 32-bit floats: a sum may reach 1 a hair early, never a whole step early.
    constexpr double kSumTolerance = 1e-4;
    // A step of 0.3 gives 3.33 and so 4 videos. A step of 0.33333 gives 3.00003, which the
    // tolerance brings down to 3 instead of 4. The lower bound of 1 matters for steps above 10000,
    // where the tolerance would push the result to 0.
    return static_cast<std::int32_t>(std::max(1.0, std::ceil(1.0 / step - kSumTolerance)));
}

std::optional<WithdrawalRules::Payout> WithdrawalRules::DecideDailyBenefit(
    const zeph::WithdrawId& id, const PayEvidence& evidence, const Counts& paidCounts,
    std::string& reason) const {
    const auto* target = RowOf(_tables.dailyBenefit, id.rowId);
    if (!target) {
        reason = "no such row in the table";
        return std::nullopt;
    }
    auto payout = NextPayout(id, target->amount, target->number, paidCounts, reason);
    if (!payout) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> needed = VideosToFill(*target);
    // A target whose bar never fills has no needed count and is refused here, before the count is
    // dereferenced.
    if (!needed || CountOf(evidence.benefitVideos, id.rowId) < *needed) {
        reason = "too few daily-benefit videos were counted towards the target";
        return std::nullopt;
    }
    return payout;
}

std::optional<WithdrawalRules::Payout> WithdrawalRules::DecideSevenGoal(const zeph::WithdrawId& id,
                                                                        const PayEvidence& evidence,
                                                                        const Counts& paidCounts,
                                                                        std::string& reason) const {
    const auto* milestone = RowOf(_tables.sevenGoal, id.rowId);
    if (!milestone) {
        reason = "no such row in the table";
        return std::nullopt;
    }
    // One use per milestone, so the ordinal can only be 1.
    auto payout = NextPayout(id, milestone->actualAmount, 1, paidCounts, reason);
    if (!payout) {
        return std::nullopt;
    }
    // NextPayout looked at this row alone. This looks at the whole table, so a payment of any
    // other milestone blocks this one too; entries with a count of 0 do not.
    if (std::ranges::any_of(paidCounts, [](const auto& row) { return row.second > 0; })) {
        reason = "a seven-day milestone was paid to the account already";
        return std::nullopt;
    }
    if (evidence.eventDay < 1 || evidence.eventDay > kSevenGoalDays) {
        reason = "outside the seven days of the event";
        return std::nullopt;
    }
    // Both minimums must be met: 8 videos on a single active day are refused, 8 videos over 2
    // active days pass.
    if (evidence.eventVideos < kMinSevenGoalVideos ||
        evidence.eventActiveDays < kMinSevenGoalActiveDays) {
        reason = "too few videos or active days in the seven days of the event";
        return std::nullopt;
    }
    return payout;
}

std::optional<WithdrawalRules::Payout> WithdrawalRules::DecideCashOut(const zeph::WithdrawId& id,
                                                                      std::int32_t adCoin,
                                                                      const Counts& paidCounts,
                                                                      std::string& reason) const {
    const auto& options = _tables.cashOut;
    // An iterator rather than RowOf's pointer, because the check below needs it as the end of the
    // range of earlier options.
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
    // The cost is looked up by the number of payments already made, which NextPayout has shown to
    // be the ordinal minus 1: the third payment asks for index 2.
    const std::optional<std::int32_t> cost = option->GetCostAdCoin(CountOf(paidCounts, id.rowId));
    // A negative cost would pass the comparison with the player's coins and turn the deduction
    // into a gift, so it is refused.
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
