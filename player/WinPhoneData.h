#pragma once

#include "config/tables/WinPhoneDrawState.h"
#include "engine/json/Json.h"
#include "player/WinPhoneDrawCount.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

struct WinPhoneTurntableRewardsConfig;

// Win-a-phone turntable state: sign-ins, spins, collected chips and the prize pool's round. The
// operations change the record only; the caller saves.
struct WinPhoneData {
    // Most chips a prize kind's counter holds.
    static constexpr std::int32_t kMaxChips = 99;

    std::string LastSignTime;                      // "yyyy-MM-dd HH:mm:ss"
    std::int32_t HasSignCount = 0;                 // sign-ins made
    std::int32_t PlayCount = 0;                    // spins made
    std::int32_t PhoneChipCount1 = 0;              // phone chips, kind 1
    std::int32_t PhoneChipCount2 = 0;              // phone chips, kind 8
    std::int32_t HFChipCount1 = 0;                 // phone top-up chips, kind 5
    std::int32_t HFChipCount2 = 0;                 // phone top-up chips, kind 6
    std::int32_t JDChipCount1 = 0;                 // shopping-voucher chips, kind 2
    std::int32_t JDChipCount2 = 0;                 // shopping-voucher chips, kind 3
    std::int32_t AIRChipCount = 0;                 // air-purifier chips, kind 7
    std::int32_t RMBChipCount = 0;                 // cash chips, kind 4
    std::int32_t CurrentRound = 0;                 // prize pool round, from 1
    std::vector<WinPhoneDrawCount> DrawCountList;  // draws per prize this round

    ZEPH_RECORD(WinPhoneData, LastSignTime, HasSignCount, PlayCount, PhoneChipCount1,
                PhoneChipCount2, HFChipCount1, HFChipCount2, JDChipCount1, JDChipCount2,
                AIRChipCount, RMBChipCount, CurrentRound, DrawCountList)

    // A new player's state: round 1, nothing drawn, LastSignTime one day ago.
    void Init();
    // Records a spin that won `reward`: one more spin, the kind's chips (capped at kMaxChips; a
    // kind outside 1 to 8 counts none) and one more draw of its slot this round.
    void DoPlay(const WinPhoneTurntableRewardsConfig& reward);
    // Moves the pool to the next round with no draws when a later round exists (below
    // `maxRound`); true when it moved.
    bool UpdateRewardPool(std::int32_t maxRound);
    // Adds `count` draws to the slot `id` of this round (a new entry on its first draw).
    void ChangeWinPhoneDrawCount(std::int32_t id, std::int32_t count);
    // The main screen's red point: LastSignTime lies before today's 00:00 (or does not parse),
    // or turns are left. LastSignTime is written only by Init, a day in the past, so the first
    // test holds from the start.
    bool HasRedPoint(std::int32_t turnsLeft) const;
    // The chip counter of a prize kind 1 to 8; nullptr for any other kind.
    std::int32_t* ChipCounter(int kind);
    // The chip counter of a prize kind 1 to 8, read only; nullptr for any other kind.
    const std::int32_t* ChipCounter(int kind) const;
    // What the pool's draw reads of this record.
    WinPhoneDrawState DrawState() const;
    // Takes the round and the draw counts back from a pool state.
    void SetDrawState(const WinPhoneDrawState& state);
};

}  // namespace zeph
