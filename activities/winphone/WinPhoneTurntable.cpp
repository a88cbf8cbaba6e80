/*
 * Applies the turntable's rules to the player record, using the prize pool and settings tables. A
 * spin checks that the activity is open and a turn is left, brings the pool round up to date,
 * draws a prize, spends the turn and records the result. The pool is then checked again, since
 * that draw may have used up the round. Nothing is stored here, so callers save after a change.
 */
#include "activities/winphone/WinPhoneTurntable.h"

#include "config/TableManager.h"
#include "config/tables/WinPhoneMiscTbl.h"
#include "engine/log/Log.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "player/WinPhoneData.h"

#include <algorithm>

namespace zeph {

namespace {

// A spin result with its outcome and nothing drawn yet.
WinPhoneTurntable::Spin Ended(WinPhoneTurntable::Outcome outcome) {
    WinPhoneTurntable::Spin spin;
    spin.outcome = outcome;
    return spin;
}

}  // namespace

WinPhoneTurntable::WinPhoneTurntable(PlayerData& player, const WinPhoneTurntableRewardsTbl& pool,
                                     const WinPhoneMiscTbl& misc)
    : _player(player), _pool(pool), _misc(misc) {}

std::optional<WinPhoneTurntable> WinPhoneTurntable::Loaded(PlayerData& player) {
    const auto* pool = TableManager::GetTable<WinPhoneTurntableRewardsTbl>();
    const auto* misc = TableManager::GetTable<WinPhoneMiscTbl>();
    if (!pool || !misc) {
        engine::Log::Error("the turntable's tables are not loaded");
        return std::nullopt;
    }
    return WinPhoneTurntable(player, *pool, *misc);
}

bool WinPhoneTurntable::IsOpen() const {
    return _misc.IsOpen(_player.SevenGoalDatas->StartTime, _player.SevenGoalDatas->NowDay());
}

std::int32_t WinPhoneTurntable::TurnsLeft() const {
    return _player.WinPhoneTurnCount;
}

// There is no separate flag for the free turn: it counts as unused while the day's full allowance
// is left, so spending one turn ends it.
bool WinPhoneTurntable::NextTurnIsFree() const {
    return _player.WinPhoneTurnCount >= PlayerData::kDailyWinPhoneTurns;
}

bool WinPhoneTurntable::AdvancePool() {
    WinPhoneData& data = *_player.WinPhoneData;
    // Pulls a round outside the table to the nearest end: with 5 rounds, 0 becomes 1 and 9 becomes
    // 5.
    const std::int32_t round = std::clamp(data.CurrentRound, 1, _pool.MaxRound());
    const bool moved = round != data.CurrentRound;
    if (moved) {
        engine::Log::Warning("turntable round " + std::to_string(data.CurrentRound) +
                             " is outside the table; round " + std::to_string(round) + " is used");
        data.CurrentRound = round;
        // The draw counts were kept under the invalid round, so they must not count against the
        // limits of the round now used.
        data.DrawCountList.clear();
    }
    // Taken after the clamp, so the check below works on the corrected round.
    WinPhoneDrawState state = data.DrawState();
    if (!_pool.UpdateTurntableRewardPoolRound(state, _misc)) {
        // The pool stays on its round, but a corrected round number is still a change the caller
        // has to save.
        return moved;
    }
    data.UpdateRewardPool(_pool.MaxRound());
    return true;
}

std::vector<const WinPhoneTurntableRewardsConfig*> WinPhoneTurntable::RoundPrizes() const {
    std::vector<const WinPhoneTurntableRewardsConfig*> prizes;
    // The result keeps the table's order and points into the table, so it is valid only as long as
    // the table is.
    for (const WinPhoneTurntableRewardsConfig& record : _pool.list) {
        if (record.round == _player.WinPhoneData->CurrentRound) {
            prizes.push_back(&record);
        }
    }
    return prizes;
}

WinPhoneTurntable::Spin WinPhoneTurntable::Turn() {
    if (!IsOpen()) {
        return Ended(Outcome::NotOpen);
    }
    if (_player.WinPhoneTurnCount <= 0) {
        return Ended(Outcome::NoTurns);
    }
    // Done before the draw, so that the prize comes from a round that exists and is not used up.
    AdvancePool();
    WinPhoneData& data = *_player.WinPhoneData;
    const WinPhoneTurntableRewardsConfig* prize =
        _pool.RandomTurntableReward(data.DrawState(), _misc);
    if (!prize) {
        prize = _pool.FirstMoneyReward(data.CurrentRound);
    }
    if (!prize) {
        engine::Log::Error("turntable round " + std::to_string(data.CurrentRound) +
                           " has no prize to give and no cash prize");
        return Ended(Outcome::NoPrize);
    }
    // The turn is spent only once a prize is certain, so the early returns above cost the player
    // nothing.
    _player.WinPhoneTurnCount -= 1;
    _player.SevenGoalDatas->AddTaskProgress(SevenGoalType::DH, 1);
    data.DoPlay(*prize);
    Spin spin = Ended(Outcome::Spun);
    spin.prize = *prize;
    // Must come after DoPlay, so that the check includes the prize just recorded.
    spin.roundAdvanced = AdvancePool();
    return spin;
}

}  // namespace zeph
