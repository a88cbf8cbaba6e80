#pragma once

#include "config/tables/BonusTbl.h"
#include "engine/json/Json.h"
#include "player/BonusPlayerInfo.h"
#include "player/RobotData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zeph {

// Figures of the dividend pool and its latest holders.
struct BonusData {
    // Holders listed at most.
    static constexpr std::size_t kMaxListed = 5;
    // Buildings the pool may hold per day since it opened.
    static constexpr std::int32_t kBuildingsPerDay = 100;

    float YesterdayIncome = 0;                      // the pool's income of yesterday, yuan
    float HistoryIncome = 0;                        // the pool's all-time income, yuan
    float OneBuildingYesterdayIncome = 0;           // payout per building, yuan
    std::int32_t BonusBuildingNum = 0;              // buildings in the whole pool
    std::int32_t TodayNewAddBonusBuildingNum = 0;   // buildings added since the last daily run
    std::int32_t TodayCanAddBonusBuildingNum = 0;   // buildings that may still be added
    std::vector<BonusPlayerInfo> BonusPlayerInfos;  // latest holders, oldest first, at most 5

    ZEPH_RECORD(BonusData, YesterdayIncome, HistoryIncome, OneBuildingYesterdayIncome,
                BonusBuildingNum, TodayNewAddBonusBuildingNum, TodayCanAddBonusBuildingNum,
                BonusPlayerInfos)

    // The Bonus record whose figures a day shows: the day's own, the last one for a day past
    // the table, nullptr when the table is missing or empty or the day is before day 1.
    static const BonusConfig* FiguresOfDay(int day);

    // The daily run's figures: after day 1 the day's incomes and payout, no buildings added yet
    // and no holders listed; on every day the allowance of day x 100 minus the buildings.
    void RefreshBonusData(int day);
    // One robot joins at `time` ("yyyy-MM-dd HH:mm:ss"): a building more while the allowance
    // lasts, listed while fewer than 5 holders are.
    void AddNewBonusBuilding(const RobotData& robot, std::string_view time);
};

}  // namespace zeph
