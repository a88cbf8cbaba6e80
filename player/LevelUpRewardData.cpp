/*
 * Decides whether a level-up reward is waiting, by searching the table of the current mode.
 * HasRedPoint picks the table and its filter, AnyToClaim scans the records, and IsClaimed checks
 * candidates against the claimed list.
 */
#include "player/LevelUpRewardData.h"

#include "config/TableManager.h"
#include "config/tables/LevelUpRewardTbl.h"
#include "config/tables/LevelUpTbl.h"

#include <algorithm>

namespace zeph {

namespace {

// True when some record of the table is reached, unclaimed and passes `carries`.
template <class TTable, class TCarries>
bool AnyToClaim(const LevelUpRewardData& data, std::int32_t playerLevel, TCarries carries) {
    const TTable* table = TableManager::GetTable<TTable>();
    if (!table) {
        return false;
    }
    // The player's own level counts: at level 5 with 1 to 4 claimed, an open record of level 5
    // gives true, one of level 6 does not.
    return std::any_of(table->list.begin(), table->list.end(), [&](const auto& record) {
        return carries(record) && record.Level <= playerLevel && !data.IsClaimed(record.Level);
    });
}

}  // namespace

bool LevelUpRewardData::IsClaimed(std::int32_t level) const {
    return std::find(RewardRecords.begin(), RewardRecords.end(), level) != RewardRecords.end();
}

bool LevelUpRewardData::HasRedPoint(std::int32_t playerLevel, bool inAudit) const {
    if (inAudit) {
        return AnyToClaim<LevelUpRewardTbl>(*this, playerLevel,
                                            [](const LevelUpRewardConfig&) { return true; });
    }
    return AnyToClaim<LevelUpTbl>(*this, playerLevel, [](const LevelUpConfig& record) {
        return record.LevelUpRewardType > 0;
    });
}

}  // namespace zeph
