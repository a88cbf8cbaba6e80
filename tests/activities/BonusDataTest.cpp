/*
 * Runs eight joins against an allowance of seven to check where the dividend pool's counters and
 * its holder list stop.
 */
#include "player/BonusData.h"

#include <gtest/gtest.h>

#include <string>

namespace zeph {
namespace {

RobotData Robot(int id) {
    return RobotData::FromConfig({id, "robot" + std::to_string(id), "icon_head_1"});
}

TEST(BonusData, AJoinCountsWhileTheAllowanceLastsAndListsAtMostFiveHolders) {
    BonusData pool;
    pool.BonusBuildingNum = 93;
    pool.RefreshBonusData(1);
    ASSERT_EQ(pool.TodayCanAddBonusBuildingNum, 7);
    for (int id = 1; id <= 8; ++id) {
        pool.AddNewBonusBuilding(Robot(id), "2026-03-02 12:0" + std::to_string(id) + ":00");
    }
    // 93 + 7 = 100; the eighth join changes none of the counters.
    EXPECT_EQ(pool.BonusBuildingNum, 100);
    EXPECT_EQ(pool.TodayNewAddBonusBuildingNum, 7);
    EXPECT_EQ(pool.TodayCanAddBonusBuildingNum, 0);
    ASSERT_EQ(pool.BonusPlayerInfos.size(), BonusData::kMaxListed);
    // A full list keeps its first five entries and turns later ones away; of the date and time
    // only the time is kept.
    EXPECT_EQ(pool.BonusPlayerInfos.front().NickName, "robot1");
    EXPECT_EQ(pool.BonusPlayerInfos.back().TimeStr, "12:05:00");
}

}  // namespace
}  // namespace zeph
