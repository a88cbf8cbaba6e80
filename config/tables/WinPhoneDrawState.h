#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace zeph {

// What the turntable draw reads of the player's turntable record: the pool round, how often
// each slot was drawn in it, and the chips collected per prize kind. The activity fills it from
// its record and writes the round and draw counts back after a pool advance.
struct WinPhoneDrawState {
    int32_t currentRound{};                   // pool round, from 1
    std::map<int32_t, int32_t> drawCounts{};  // rewardIndex -> times drawn in this round
    std::array<int32_t, 9> chipCounts{};      // chips collected, indexed by prize kind 1 to 8
    int32_t hasSignCount{};                   // daily chip sign-ins made

    // Times the slot was drawn in the current round (0 when never).
    int32_t DrawCount(int32_t rewardIndex) const {
        const auto found = drawCounts.find(rewardIndex);
        return found == drawCounts.end() ? 0 : found->second;
    }
    // Chips collected of a prize kind (0 for a kind outside 1 to 8).
    int32_t ChipCount(int32_t kind) const {
        return kind >= 1 && kind <= 8 ? chipCounts[static_cast<std::size_t>(kind)] : 0;
    }
};

}  // namespace zeph
