#include "config/tables/WinPhoneTurntableRewardsTbl.h"

#include "engine/random/Random.h"

#include <algorithm>
#include <random>

namespace zeph {

namespace {

constexpr int32_t kFewestRounds = 3;

}  // namespace

WinPhoneTurntableRewardsTbl::RoundMap WinPhoneTurntableRewardsTbl::GetTurntableRewardsMap() const {
    RoundMap rounds;
    for (const WinPhoneTurntableRewardsConfig& record : list) {
        rounds[record.round].push_back(&record);
    }
    return rounds;
}

int32_t WinPhoneTurntableRewardsTbl::MaxRound() const {
    int32_t highest = kFewestRounds;
    for (const WinPhoneTurntableRewardsConfig& record : list) {
        highest = std::max(highest, record.round);
    }
    return highest;
}

bool WinPhoneTurntableRewardsTbl::ChipIsFull(const WinPhoneTurntableRewardsConfig& reward,
                                             const WinPhoneDrawState& state,
                                             const WinPhoneMiscTbl& misc) {
    const WinPhoneMiscConfig* caps = misc.First();
    const int64_t have = state.ChipCount(reward.rewardType);
    if (reward.rewardType == WinPhoneMiscTbl::MONEY) {
        return have + reward.count >= (caps ? caps->RMBChipMax : 0);
    }
    if (reward.rewardType < WinPhoneMiscTbl::PHONE_CHIP_1 ||
        reward.rewardType > WinPhoneMiscTbl::PHONE_CHIP_2) {
        return false;
    }
    return have + reward.count - misc.GetSignPhoneCount(state.hasSignCount) >=
           (caps ? caps->huaWeiChipMax : 0);
}

const WinPhoneTurntableRewardsConfig* WinPhoneTurntableRewardsTbl::RandomTurntableReward(
    const WinPhoneDrawState& state, const WinPhoneMiscTbl& misc) const {
    // Cumulative weight -> prize. A prize without weight has no share of the draw, so it is left
    // out instead of taking the share of the prize before it.
    std::map<int64_t, const WinPhoneTurntableRewardsConfig*> byWeight;
    int64_t top = 0;
    for (const WinPhoneTurntableRewardsConfig& record : list) {
        if (record.round != state.currentRound || record.weight <= 0 ||
            ChipIsFull(record, state, misc)) {
            continue;
        }
        if (record.maxDrawCount >= 0 &&
            state.DrawCount(record.rewardIndex) >= record.maxDrawCount) {
            continue;
        }
        top += record.weight;
        byWeight.emplace(top, &record);
    }
    if (byWeight.empty()) {
        return nullptr;
    }
    // One ticket per unit of weight: ticket r belongs to the first prize whose running total
    // reaches it, so each prize wins with its weight over the total.
    const int64_t ticket = std::uniform_int_distribution<int64_t>(1, top)(engine::Random::Shared());
    return byWeight.lower_bound(ticket)->second;
}

bool WinPhoneTurntableRewardsTbl::UpdateTurntableRewardPoolRound(
    WinPhoneDrawState& state, const WinPhoneMiscTbl& misc) const {
    if (state.currentRound >= MaxRound() || state.drawCounts.empty()) {
        return false;
    }
    for (const WinPhoneTurntableRewardsConfig& record : list) {
        // A prize that cannot be drawn (no weight, or its kind full) holds nothing open.
        if (record.round != state.currentRound || record.maxDrawCount == 0 || record.weight <= 0 ||
            ChipIsFull(record, state, misc)) {
            continue;
        }
        const auto drawn = state.drawCounts.find(record.rewardIndex);
        if (drawn == state.drawCounts.end() || drawn->second < record.maxDrawCount) {
            return false;
        }
    }
    state.currentRound += 1;
    state.drawCounts.clear();
    return true;
}

const WinPhoneTurntableRewardsConfig* WinPhoneTurntableRewardsTbl::FirstMoneyReward(
    int32_t round) const {
    return GetConfig([round](const WinPhoneTurntableRewardsConfig& record) {
        return record.round == round && record.rewardType == WinPhoneMiscTbl::MONEY;
    });
}

}  // namespace zeph
