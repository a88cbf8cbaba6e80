/*
 * Keeps the turntable record consistent while spins are recorded, and converts it to and from the
 * state the prize draw works on. A spin raises the spin count, the chip counter of the prize's
 * kind and the draw count of its slot. Draw counts belong to the current round, so moving to a
 * later round empties them while chips and spins stay. ChipCounter is the single mapping from
 * prize kind to field, shared by DoPlay and DrawState.
 */
#include "player/WinPhoneData.h"

#include "config/tables/WinPhoneMiscTbl.h"
#include "config/tables/WinPhoneTurntableRewardsTbl.h"
#include "core/TimeUtils.h"
#include "engine/math/SaturatingMath.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <utility>

namespace zeph {

void WinPhoneData::Init() {
    CurrentRound = 1;
    DrawCountList.clear();
    LastSignTime =
        engine::Clock::FormatDateTime(engine::Clock::Now() - engine::Clock::kTicksPerDay);
}

void WinPhoneData::DoPlay(const WinPhoneTurntableRewardsConfig& reward) {
    PlayCount = engine::SaturatingMath::Add(PlayCount, std::int32_t{1});
    if (std::int32_t* counter = ChipCounter(reward.rewardType)) {
        // A negative reward count adds nothing, and the result stays within 0 and kMaxChips: 98
        // chips plus a reward of 5 give 103, stored as 99.
        const std::int32_t sum = engine::SaturatingMath::Add(*counter, std::max(reward.count, 0));
        *counter = std::clamp(sum, std::int32_t{0}, kMaxChips);
    }
    // The draw is counted even when the prize's kind has no chip counter.
    ChangeWinPhoneDrawCount(reward.rewardIndex, 1);
}

bool WinPhoneData::UpdateRewardPool(std::int32_t maxRound) {
    // With maxRound 3, round 2 moves on to 3, while round 3 stays and keeps its draw counts.
    if (CurrentRound >= maxRound) {
        return false;
    }
    CurrentRound += 1;
    DrawCountList.clear();
    return true;
}

void WinPhoneData::ChangeWinPhoneDrawCount(std::int32_t id, std::int32_t count) {
    const auto found =
        std::find_if(DrawCountList.begin(), DrawCountList.end(),
                     [id](const WinPhoneDrawCount& entry) { return entry.Id == id; });
    if (found == DrawCountList.end()) {
        DrawCountList.push_back({.Id = id, .Count = count});
        return;
    }
    found->Count = engine::SaturatingMath::Add(found->Count, count);
}

bool WinPhoneData::HasRedPoint(std::int32_t turnsLeft) const {
    const std::optional<engine::Ticks> signedIn = engine::Clock::ParseDateTime(LastSignTime);
    // The parse test must come first, since it guards the dereference after it.
    return !signedIn || TimeUtils::IsDailyFirst(*signedIn) || turnsLeft > 0;
}

std::int32_t* WinPhoneData::ChipCounter(int kind) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting const away is valid because this object is not const here.
    return const_cast<std::int32_t*>(std::as_const(*this).ChipCounter(kind));
}

const std::int32_t* WinPhoneData::ChipCounter(int kind) const {
    switch (kind) {
        case WinPhoneMiscTbl::PHONE_CHIP_1:
            return &PhoneChipCount1;
        case WinPhoneMiscTbl::JD_CHIP_50:
            return &JDChipCount1;
        case WinPhoneMiscTbl::JD_CHIP_100:
            return &JDChipCount2;
        case WinPhoneMiscTbl::MONEY:
            return &RMBChipCount;
        case WinPhoneMiscTbl::HF_CHIP_50:
            return &HFChipCount1;
        case WinPhoneMiscTbl::HF_CHIP_100:
            return &HFChipCount2;
        case WinPhoneMiscTbl::AIR_CHIP:
            return &AIRChipCount;
        case WinPhoneMiscTbl::PHONE_CHIP_2:
            return &PhoneChipCount2;
        default:
            return nullptr;
    }
}

WinPhoneDrawState WinPhoneData::DrawState() const {
    WinPhoneDrawState state{.currentRound = CurrentRound, .hasSignCount = HasSignCount};
    for (const WinPhoneDrawCount& entry : DrawCountList) {
        // Adding instead of assigning merges entries that share an id: stored counts of 2 and 3
        // for one slot become 5.
        state.drawCounts[entry.Id] =
            engine::SaturatingMath::Add(state.DrawCount(entry.Id), entry.Count);
    }
    for (int kind = WinPhoneMiscTbl::PHONE_CHIP_1; kind <= WinPhoneMiscTbl::PHONE_CHIP_2; ++kind) {
        // The pointer is dereferenced unchecked, so each kind in this range needs a case in
        // ChipCounter. The array is indexed by the kind number itself.
        state.chipCounts[static_cast<std::size_t>(kind)] = *ChipCounter(kind);
    }
    return state;
}

void WinPhoneData::SetDrawState(const WinPhoneDrawState& state) {
    CurrentRound = state.currentRound;
    // The old list is replaced as a whole, so a slot absent from the state loses its count. Chip
    // and sign-in counts in the state are not copied back.
    DrawCountList.clear();
    for (const auto& [id, count] : state.drawCounts) {
        DrawCountList.push_back({.Id = id, .Count = count});
    }
}

}  // namespace zeph
