/*
 * Applies the feeding and growth rules of the piggy bank to the player record, using the level
 * table. Feed checks whether a feed is possible and then lets GetExp turn its cost into progress,
 * one level at a time, before the counts are taken. The object holds no state of its own beyond a
 * reference to the player, which must outlive it, and a pointer to the table, which may be null.
 */
#include "activities/pig/PiggyBank.h"

#include "config/TableManager.h"
#include "engine/log/Log.h"
#include "player/PlayerData.h"

#include <algorithm>
#include <string>

namespace zeph {

PiggyBank::PiggyBank(PlayerData& player)
    : _player(player), _tbl(TableManager::GetTable<PigLevelTbl>()) {}

const PigLevelConfig* PiggyBank::Record(int level) const {
    // The level is tested against 1 before the cast, because a negative number would turn into a
    // huge unsigned one. Level 3 reads list index 2.
    if (!_tbl || level < 1 || static_cast<std::size_t>(level) > _tbl->list.size()) {
        engine::Log::Error("piggy bank level " + std::to_string(level) +
                           " has no record; it cannot be fed");
        return nullptr;
    }
    const PigLevelConfig& record = _tbl->list[static_cast<std::size_t>(level) - 1];
    // Refusing a need of 0 or less is what lets the loop in GetExp end; otherwise an empty bar
    // would count as full again on each pass.
    if (record.needAdCoin <= 0 || record.costAdCoin <= 0) {
        engine::Log::Error("piggy bank level " + std::to_string(level) + " needs " +
                           std::to_string(record.needAdCoin) + " and costs " +
                           std::to_string(record.costAdCoin) + "; it cannot be fed");
        return nullptr;
    }
    return &record;
}

int PiggyBank::LastLevel() const {
    return _tbl && !_tbl->list.empty() ? _tbl->list.back().level : 0;
}

void PiggyBank::GetExp(int amount) {
    // Each pass either ends or empties the bar of a level whose need is above 0, so it ends.
    for (;;) {
        const PigLevelConfig* record = Record(_player.PigLevel);
        if (!record) {
            return;
        }
        // With 8 of 10 filled and an amount of 5, the need is 2: the level rises, 3 remain, and if
        // the next level needs 20 the bar ends at 3.
        const int need = record->needAdCoin - _player.PigExp;
        if (need <= 0) {
            LevelUp();
            continue;
        }
        if (amount < 1) {
            return;
        }
        if (amount < need) {
            _player.PigExp += amount;
            return;
        }
        LevelUp();
        amount -= need;
    }
}

void PiggyBank::LevelUp() {
    // The cap keeps the level below the table's last: if that is 10, the pig stays at 9 and only
    // its bar is emptied.
    _player.PigLevel = std::min(_player.PigLevel + 1, TopGrowLevel());
    _player.PigExp = 0;
}

PiggyBank::FeedResult PiggyBank::Feed() {
    if (_player.PigLevel >= LastLevel()) {
        return FeedResult::TopLevel;
    }
    const PigLevelConfig* record = Record(_player.PigLevel);
    if (!record) {
        return FeedResult::NoRecord;
    }
    const int cost = record->costAdCoin;
    if (_player.AdConut < cost) {
        return FeedResult::NotEnough;
    }
    // At the top level a feed must leave the bar short of full, or LevelUp would empty it for no
    // gain. With a need of 50 and a cost of 5, progress 44 may still be fed to 49, but 45 gives
    // Full.
    if (_player.PigLevel >= TopGrowLevel() && _player.PigExp + cost >= record->needAdCoin) {
        return FeedResult::Full;
    }
    // GetExp changes the record in memory only, so it goes before the counts are taken; the growth
    // is then already there for the single save of a feed.
    GetExp(cost);
    _player.ChangeAdCoin(-cost);
    return FeedResult::Fed;
}

}  // namespace zeph
