/*
 * Keeps the dividend pool's counters in step as days pass and robots join. RefreshBonusData sets
 * how many buildings may still be added, and AddNewBonusBuilding spends that allowance one by one.
 */
#include "player/BonusData.h"

#include "config/TableManager.h"

#include <string>

namespace zeph {

const BonusConfig* BonusData::FiguresOfDay(int day) {
    const BonusTbl* table = TableManager::GetTable<BonusTbl>();
    if (!table || table->list.empty() || day < 1) {
        return nullptr;
    }
    const BonusConfig* record = table->GetBonusConfig(day);
    return record ? record : &table->list.back();
}

void BonusData::RefreshBonusData(int day) {
    if (day > 1) {
        if (const BonusConfig* record = FiguresOfDay(day)) {
            YesterdayIncome = record->todayAdIncome;
            HistoryIncome = record->totalAdIncome;
            OneBuildingYesterdayIncome = record->dailyEachOneBonus;
        }
        TodayNewAddBonusBuildingNum = 0;
        BonusPlayerInfos.clear();
    }
    // Computed from the pool's total, so unused allowance carries over: on day 3 with 240
    // buildings, 300 - 240 leaves 60.
    TodayCanAddBonusBuildingNum = day * kBuildingsPerDay - BonusBuildingNum;
}

void BonusData::AddNewBonusBuilding(const RobotData& robot, std::string_view time) {
    if (TodayCanAddBonusBuildingNum < 1) {
        return;
    }
    ++BonusBuildingNum;
    ++TodayNewAddBonusBuildingNum;
    --TodayCanAddBonusBuildingNum;
    // A full list ends only the listing; the building stays counted.
    if (BonusPlayerInfos.size() >= kMaxListed) {
        return;
    }
    // "2000-01-02 08:30:00" is listed as "08:30:00"; a text without a space is kept whole.
    const std::size_t space = time.find(' ');
    const std::string_view clock = space == std::string_view::npos ? time : time.substr(space + 1);
    BonusPlayerInfos.push_back(BonusPlayerInfo{robot.NickName, robot.Photo, std::string(clock)});
}

}  // namespace zeph
