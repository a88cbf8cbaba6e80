#pragma once

#include "config/tables/PigLevelTbl.h"

namespace zeph {

class PlayerData;

// The piggy bank's rules on the player record: feeds of advertisement count (AdConut) fill the
// level's need and raise PigLevel through the piggy-bank table, up to one level below the
// table's last. The record of level L is the table's record at list position L - 1; a level
// without a record, or whose need or cost is not above 0, cannot be fed (logged).
class PiggyBank {
public:
    // What a feed came to.
    enum class FeedResult {
        Fed,        // the cost was taken and the pig grew
        TopLevel,   // the pig is at or past the table's last level: nothing happens
        NotEnough,  // fewer advertisement counts than the cost: nothing is taken
        Full,       // the feed would fill the top level's bar, which leads nowhere: nothing
                    // is taken
        NoRecord,   // the level has no usable record: nothing is taken
    };

    // The bank of this player over the loaded piggy-bank table.
    explicit PiggyBank(PlayerData& player);

    // The usable record of a level, or nullptr (logged).
    const PigLevelConfig* Record(int level) const;
    // The table's last level (0 without records).
    int LastLevel() const;
    // Grows the pig by `amount` (0 applies only the level-ups already due), in memory.
    void GetExp(int amount);
    // One feed: takes the level's cost and grows the pig by it, saving the coins taken, the
    // level and the progress in one save.
    FeedResult Feed();

private:
    // The level the pig stops at: one below the last.
    int TopGrowLevel() const { return LastLevel() - 1; }
    // The next level (never past TopGrowLevel) with an empty bar.
    void LevelUp();

    PlayerData& _player;
    const PigLevelTbl* _tbl;
};

}  // namespace zeph
