#include "config/tables/WinPhoneTurntableRewardsTbl.h"

#include "engine/random/Random.h"

#include <algorithm>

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
    // Cumulative weight -> prize; a key met twice (a weight of 0) keeps the later prize.
    std::map<int64_t, const WinPhoneTurntableRewardsConfig*> byWeight;
    for (const WinPhoneTurntableRewardsConfig& record : list) {
        if (record.round != state.currentRound || ChipIsFull(record, state, misc)) {
            continue;
        }
        if (record.maxDrawCount >= 0 &&
            state.DrawCount(record.rewardIndex) >= record.maxDrawCount) {
            continue;
        }
        const int64_t key = (byWeight.empty() ? 0 : byWeight.rbegin()->first) + record.weight;
        byWeight.erase(key);
        byWeight.emplace(key, &record);
    }
    if (byWeight.empty()) {
        return nullptr;
    }
    const int64_t top = byWeight.rbegin()->first;
    const int64_t drawn = top <= 0 ? top
                                   : static_cast<int64_t>(engine::Random::RangeInclusive(
                                         0, static_cast<int>(std::min<int64_t>(top, INT32_MAX))));
    return byWeight.lower_bound(drawn)->second;
}

bool WinPhoneTurntableRewardsTbl::UpdateTurntableRewardPoolRound(
    WinPhoneDrawState& state, const WinPhoneMiscTbl& misc) const {
    if (state.currentRound >= MaxRound() || state.drawCounts.empty()) {
        return false;
    }
    for (const WinPhoneTurntableRewardsConfig& record : list) {
        if (record.round != state.currentRound || record.maxDrawCount == 0 ||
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
