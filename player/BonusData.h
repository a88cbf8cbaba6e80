#pragma once

#include "engine/json/Json.h"
#include "player/BonusPlayerInfo.h"

#include <cstdint>
#include <vector>

namespace zeph {

// Figures of the dividend pool.
struct BonusData {
    float YesterdayIncome = 0;                      // income of yesterday
    float HistoryIncome = 0;                        // income in total
    float OneBuildingYesterdayIncome = 0;           // yesterday's income of one holding
    std::int32_t BonusBuildingNum = 0;              // holdings
    std::int32_t TodayNewAddBonusBuildingNum = 0;   // holdings added today
    std::int32_t TodayCanAddBonusBuildingNum = 0;   // holdings that may still be added today
    std::vector<BonusPlayerInfo> BonusPlayerInfos;  // listed holders

    ZEPH_RECORD(BonusData, YesterdayIncome, HistoryIncome, OneBuildingYesterdayIncome,
                BonusBuildingNum, TodayNewAddBonusBuildingNum, TodayCanAddBonusBuildingNum,
                BonusPlayerInfos)
};

}  // namespace zeph
