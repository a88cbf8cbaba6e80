/*
 * Prepares a game whose dividend pool runs on small fixed tables, and reads back what the
 * simulation leaves in the public record. SetUp puts the tables in place before a test launches,
 * so the days run take their figures from them. The read helpers go to the running game's record
 * at each call, so their answers change as time passes or the game is launched again.
 */
#include "DividendFixture.h"

#include "activities/dividends/BonusRobotTask.h"
#include "activities/dividends/RobotTask.h"
#include "config/TableManager.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"

#include <algorithm>

namespace zeph {

namespace {

// The Bonus table: four days with distinct figures.
constexpr std::string_view kBonusTable = R"([
  {"day":1,"dailyEachOneBonus":0.5,"newlyAddBonusPeopleCount":3,"todayAdIncome":100.5,"totalAdIncome":100.5},
  {"day":2,"dailyEachOneBonus":0.75,"newlyAddBonusPeopleCount":3,"todayAdIncome":200.25,"totalAdIncome":300.75},
  {"day":3,"dailyEachOneBonus":1.25,"newlyAddBonusPeopleCount":20,"todayAdIncome":300,"totalAdIncome":600.75},
  {"day":4,"dailyEachOneBonus":1.5,"newlyAddBonusPeopleCount":2,"todayAdIncome":400,"totalAdIncome":1000.75}
])";

// A Robot table of `count` robots.
std::string RobotTable(int count) {
    engine::Json rows = engine::Json::array();
    for (int id = 1; id <= count; ++id) {
        // The photo number wraps after 15: robot 1 gets icon_head_2, robot 10 gets icon_head_11,
        // and a robot 15 would get icon_head_1.
        rows.push_back({{"id", id},
                        {"nickName", "robot" + std::to_string(id)},
                        {"photo", "icon_head_" + std::to_string(id % 15 + 1)}});
    }
    return rows.dump();
}

}  // namespace

void DividendFixture::SetUp() {
    ActivityFixture::SetUp();
    TableManager::RefreshTbl("Bonus", kBonusTable);
    TableManager::RefreshTbl("Robot", RobotTable(10));
}

void DividendFixture::AddComponents(engine::GameObject& managers) {
    // Set before the robot components are added, so the opening date is there when they start.
    managers.GetComponent<SDKManager>()->BonusOpenTime = kOpenDate;
    engine::GameObject* dividends = game->Scenes().Active().CreateObject("Dividends");
    dividends->AddComponent<RobotTask>();
    dividends->AddComponent<BonusRobotTask>();
}

void DividendFixture::LoadAgain() {
    // The load comes first, so that Init works on the loaded record. Countdowns from an earlier
    // start are not stopped here.
    data->Store()->LoadPublicData();
    RobotTask::Instance()->Init();
}

PublicData& DividendFixture::Public() const {
    return data->Public();
}

std::vector<std::string> DividendFixture::HolderTimes() const {
    std::vector<std::string> times;
    for (const BonusPlayerInfo& holder : Public().BonusData.BonusPlayerInfos) {
        times.push_back(holder.TimeStr);
    }
    return times;
}

int DividendFixture::Joined() const {
    const std::vector<RobotData>& pool = Public().RobotKeyList;
    // Counts over the whole pool, since the holder list can be shorter than the number joined.
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const RobotData& robot) {
        return robot.Level == RobotData::kJoinedLevel;
    }));
}

}  // namespace zeph
