#pragma once

#include "config/TableClass.h"
#include "config/tables/WinPhoneDrawState.h"
#include "config/tables/WinPhoneMiscTbl.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zeph {

// One prize of one pool round of the win-a-phone turntable.
struct WinPhoneTurntableRewardsConfig {
    int32_t round{};           // pool round, from 1
    int32_t rewardIndex{};     // wheel slot 0 to 7: the record's position within its round
    int32_t rewardType{};      // prize kind (WinPhoneMiscTbl kinds)
    std::string rewardName{};  // prize name
    int32_t count{};           // chips won
    int32_t weight{};          // draw weight
    int32_t maxDrawCount{};    // draws allowed per round; negative no limit; 0 never holds it open

    ZEPH_RECORD(WinPhoneTurntableRewardsConfig, round, rewardIndex, rewardType, rewardName, count,
                weight, maxDrawCount)
};

// The turntable's prize pool, divided into rounds.
class WinPhoneTurntableRewardsTbl : public TableClass<WinPhoneTurntableRewardsConfig> {
public:
    ZEPH_TABLE_NAMES(WinPhoneTurntableRewardsTbl, WinPhoneTurntableRewardsConfig)

    // The records of each round, in table order.
    using RoundMap = std::map<int32_t, std::vector<const WinPhoneTurntableRewardsConfig*>>;

    // The records grouped by round.
    RoundMap GetTurntableRewardsMap() const;
    // The last pool round: the highest round of the table, at least 3.
    int32_t MaxRound() const;
    // True when the prize's kind cannot take `count` more chips: cash against RMBChipMax, the
    // other kinds against huaWeiChipMax less the sign-in chips; unknown kinds are never full.
    static bool ChipIsFull(const WinPhoneTurntableRewardsConfig& reward,
                           const WinPhoneDrawState& state, const WinPhoneMiscTbl& misc);
    // A prize of the current round drawn by weight (each wins with its weight over the total)
    // among those of positive weight whose kind is not full and whose draw limit is not reached;
    // nullptr when none is eligible or the round has no records. Draws on the shared generator.
    const WinPhoneTurntableRewardsConfig* RandomTurntableReward(const WinPhoneDrawState& state,
                                                                const WinPhoneMiscTbl& misc) const;
    // Moves the pool on when the limited prizes of the current round that can still be drawn are
    // used up and a later round exists: the round grows by one and the draw counts are cleared;
    // true when it moved.
    bool UpdateTurntableRewardPoolRound(WinPhoneDrawState& state,
                                        const WinPhoneMiscTbl& misc) const;
    // The first cash prize of a round, the prize of a spin when nothing else is eligible; nullptr
    // when the round has none.
    const WinPhoneTurntableRewardsConfig* FirstMoneyReward(int32_t round) const;
};

}  // namespace zeph
