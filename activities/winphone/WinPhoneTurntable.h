#pragma once

#include "config/tables/WinPhoneTurntableRewardsTbl.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zeph {

class PlayerData;
class WinPhoneMiscTbl;

// The turntable's rules on the player record: whether it is open, the day's turns (the first
// free, the others after a rewarded video, which the window plays), the draw from the current
// pool round and the round advance. The operations change the record; the caller saves.
class WinPhoneTurntable {
public:
    // How a spin ended.
    enum class Outcome {
        Spun,     // a prize was drawn and recorded; a turn was spent
        NotOpen,  // the activity is not open; nothing changed
        NoTurns,  // no turn is left today; nothing changed
        NoPrize,  // the round offers nothing and has no cash prize (a table fault); nothing changed
    };

    // The result of a spin: the prize drawn (a copy of its record, so a later round advance
    // cannot change what is shown) and whether the pool moved to the next round after it.
    struct Spin {
        Outcome outcome = Outcome::NotOpen;                   // how it ended
        std::optional<WinPhoneTurntableRewardsConfig> prize;  // the prize, when spun
        bool roundAdvanced = false;                           // the pool moved on after it
    };

    // Rules over a record and the two tables.
    WinPhoneTurntable(PlayerData& player, const WinPhoneTurntableRewardsTbl& pool,
                      const WinPhoneMiscTbl& misc);
    // The rules over the loaded tables; nullopt when a table is not loaded.
    static std::optional<WinPhoneTurntable> Loaded(PlayerData& player);

    // True when the activity runs: switched on, and the seven-day event under way.
    bool IsOpen() const;
    // Turns left today.
    std::int32_t TurnsLeft() const;
    // True when the next turn is the day's first, which needs no video.
    bool NextTurnIsFree() const;
    // Brings a round outside the table back into it and moves the pool on when the limited
    // prizes of the round are used up; true when the record changed.
    bool AdvancePool();
    // The prizes of the current round, in slot order.
    std::vector<const WinPhoneTurntableRewardsConfig*> RoundPrizes() const;
    // One spin: when open and a turn is left, spends the turn, counts it for the seven-day
    // goals, draws a prize (the round's first cash prize when nothing else is eligible),
    // records it and advances the pool.
    Spin Turn();

private:
    PlayerData& _player;
    const WinPhoneTurntableRewardsTbl& _pool;
    const WinPhoneMiscTbl& _misc;
};

}  // namespace zeph
