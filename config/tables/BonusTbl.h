#pragma once

#include "config/TableClass.h"

#include <cstdint>

namespace zeph {

// The dividend pool figures of one day since the feature opened.
struct BonusConfig {
    int32_t day{};                       // day number, from 1
    float dailyEachOneBonus{};           // payout per building, yuan
    int32_t baseBonusPeopleCount{};      // holders at the start of the day
    int32_t newlyAddBonusPeopleCount{};  // robot holders to add that day
    float todayAdIncome{};               // the pool's income of the previous day, yuan
    float totalAdIncome{};               // the pool's all-time income, yuan

    ZEPH_RECORD(BonusConfig, day, dailyEachOneBonus, baseBonusPeopleCount, newlyAddBonusPeopleCount,
                todayAdIncome, totalAdIncome)
};

// The dividend pool figures, one record per day.
class BonusTbl : public TableClass<BonusConfig> {
public:
    ZEPH_TABLE_NAMES(BonusTbl, BonusConfig)

    // The record at list position `day` - 1 (whatever its day field holds), or nullptr when
    // `day` is not between 1 and the number of records.
    const BonusConfig* GetBonusConfig(int day) const;
};

}  // namespace zeph
