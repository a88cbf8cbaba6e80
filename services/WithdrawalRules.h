#pragma once

#include "config/WithdrawId.h"
#include "services/PayEvidence.h"
#include "services/PayTables.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace services {

// What the game server pays for one withdrawal, decided from its own tables, the player's ledger
// and what the server itself counted (PayEvidence); the game's word decides nothing.
// - A cash-out option: it exists (the first row with the id) and is not disabled (maxCount 0);
//   the ordinal is the next one (the payments of the option so far + 1) and within maxCount (one
//   payment for -1); every enabled option listed before it is used up; its cost for this
//   ordinal (WithDrawConfig::GetCostAdCoin) is at most the advertisement coins the server
//   credited for counted videos. The cash balance it also needs lives in the game only.
// - A daily-benefit target: it exists; the ordinal is the next one and at most `number`; the
//   daily-benefit videos counted towards it since its last payment are at least the fewest that
//   can fill its bar (VideosToFill); it costs no advertisement coins.
// - A seven-day milestone: it exists; paid with ordinal 1, its `actualAmount`; no cost. The
//   event's score is the game's alone, so the exposure is bounded instead: at most one seven-day
//   payment per account, only within the event's kSevenGoalDays from the first-seen date, and
//   only with kMinSevenGoalVideos videos and kMinSevenGoalActiveDays active days in them.
class WithdrawalRules {
public:
    // Largest amount one payment may have, in yuan; a table asking for more is not paid.
    static constexpr double kMaxAmountYuan = 100000.0;
    // Days of the seven-day event, the first-seen date being day 1.
    static constexpr std::int32_t kSevenGoalDays = 7;
    // Fewest kind-1 videos counted in the event's days before its milestone is paid: the 3 + 5
    // videos its two video goals ask for. The milestone's score (100 of the 105 the goals hold)
    // needs all goals but one, so a player who skipped a video goal still watched its videos'
    // worth of other rewarded videos in a week of play.
    static constexpr std::int32_t kMinSevenGoalVideos = 8;
    // Fewest active days in the event before its milestone is paid: the score needs goals of the
    // event's last day, so a real player was seen on the first day and again on a later one.
    static constexpr std::int32_t kMinSevenGoalActiveDays = 2;

    // What a withdrawal pays and costs.
    struct Payout {
        std::int64_t amount = 0;      // ten-thousandths of a yuan
        std::int32_t adCoinCost = 0;  // advertisement coins to deduct
    };

    // The rules over these tables.
    explicit WithdrawalRules(PayTables tables) : _tables(std::move(tables)) {}

    // The payout of withdrawal `id` for a player with `evidence` whose ledger holds
    // `paidCounts[row id]` payments of each row of the id's table; nullopt and the reason (for
    // the log) when it is not paid.
    std::optional<Payout> Decide(const zeph::WithdrawId& id, const PayEvidence& evidence,
                                 const std::map<std::int32_t, std::int32_t>& paidCounts,
                                 std::string& reason) const;
    // The fewest videos that can fill a daily-benefit target's bar from empty (each adds at most
    // `randomRatioMax`); nullopt for a target whose bar never fills.
    static std::optional<std::int32_t> VideosToFill(const zeph::WithDrawVideoConfig& target);
    // The daily-benefit targets of the tables, in table order.
    const std::vector<zeph::WithDrawVideoConfig>& BenefitTargets() const {
        return _tables.dailyBenefit;
    }

private:
    // The cash-out rules.
    std::optional<Payout> DecideCashOut(const zeph::WithdrawId& id, std::int32_t adCoin,
                                        const std::map<std::int32_t, std::int32_t>& paidCounts,
                                        std::string& reason) const;
    // The daily-benefit rules.
    std::optional<Payout> DecideDailyBenefit(const zeph::WithdrawId& id,
                                             const PayEvidence& evidence,
                                             const std::map<std::int32_t, std::int32_t>& paidCounts,
                                             std::string& reason) const;
    // The seven-day rules.
    std::optional<Payout> DecideSevenGoal(const zeph::WithdrawId& id, const PayEvidence& evidence,
                                          const std::map<std::int32_t, std::int32_t>& paidCounts,
                                          std::string& reason) const;

    PayTables _tables;  // the server's copy of the tables
};

}  // namespace services
