#include "DividendFixture.h"

#include "activities/dividends/RobotTask.h"
#include "config/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "player/DataManager.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph {
namespace {

using engine::LogLevel;

// One step of a simulated history: a launch at a time, a second load of the record in the
// running game, or time passing while it runs.
struct Step {
    enum class Kind { Launch, LoadAgain, Pass };
    Kind kind;
    engine::Ticks at = 0;  // Launch: the clock of the launch
    int seconds = 0;       // Pass: seconds that pass
};

Step Launching(engine::Ticks at) {
    return {Step::Kind::Launch, at, 0};
}
Step Reloading() {
    return {Step::Kind::LoadAgain, 0, 0};
}
Step Passing(int seconds) {
    return {Step::Kind::Pass, 0, seconds};
}

// A history and the pool it leaves.
struct SimulationCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> timerMap;  // days run, in order
    int buildings;                      // BonusBuildingNum (every join within the allowance)
    std::vector<std::string> holders;   // join times of the listed holders, in list order
    float payout;                       // OneBuildingYesterdayIncome
    bool seedMoved;                     // BonusRandomSeed left 2020
    const char* logLine;                // a line the history logs ("" for none)
};

// Names the case in failure messages.
void PrintTo(const SimulationCase& c, std::ostream* out) {
    *out << c.name;
}

class DividendSimulationTest : public DividendFixture,
                               public testing::WithParamInterface<SimulationCase> {};

TEST_P(DividendSimulationTest, LeavesThePoolItsDaysGive) {
    const SimulationCase& c = GetParam();
    for (const Step& step : c.steps) {
        switch (step.kind) {
            case Step::Kind::Launch:
                Launch(step.at);
                break;
            case Step::Kind::LoadAgain:
                LoadAgain();
                break;
            case Step::Kind::Pass:
                Pass(step.seconds);
                break;
        }
    }
    const PublicData& record = Public();
    EXPECT_EQ(record.TimerMap, c.timerMap);
    EXPECT_EQ(record.BonusData.BonusBuildingNum, c.buildings);
    EXPECT_EQ(Joined(), c.buildings);
    EXPECT_EQ(HolderTimes(), c.holders);
    EXPECT_TRUE(record.BonusRobotKeyList.empty());
    EXPECT_FLOAT_EQ(record.BonusData.OneBuildingYesterdayIncome, c.payout);
    EXPECT_EQ(record.BonusRandomSeed != 2020, c.seedMoved);
    EXPECT_EQ(record.RobotKeyList.size(), 10U);
    if (*c.logLine) {
        EXPECT_TRUE(log->Contains(LogLevel::Info, c.logLine) ||
                    log->Contains(LogLevel::Warning, c.logLine))
            << c.logLine;
    }
}

const engine::Ticks kDay2At1100 = At(2026, 3, 2, 11, 0);
const engine::Ticks kDay2At1159 = At(2026, 3, 2, 11, 59);
const engine::Ticks kDay2At1300 = At(2026, 3, 2, 13, 0);

INSTANTIATE_TEST_SUITE_P(
    Histories, DividendSimulationTest,
    testing::Values(
        // Day 1 makes the pool and adds nobody; day 2 is counted down to noon.
        SimulationCase{"FirstRunEver",
                       {Launching(kDay2At1100)},
                       {"2026-03-01"},
                       0,
                       {},
                       0,
                       false,
                       "未到12点，倒计时,秒：3600"},
        // At noon the run schedules 12:01, 12:03, 12:06; each joins at its time.
        SimulationCase{"LaunchAt1159",
                       {Launching(kDay2At1159), Passing(8 * 60)},
                       {"2026-03-01", "2026-03-02"},
                       3,
                       {"12:01:00", "12:03:00", "12:06:00"},
                       0.75f,
                       true,
                       "未到12点，倒计时,秒：60"},
        // After noon the run happens at once and every robot joins at once, from the last
        // scheduled to the first, each with its scheduled time.
        SimulationCase{"LaunchAt1300",
                       {Launching(kDay2At1300)},
                       {"2026-03-01", "2026-03-02"},
                       3,
                       {"12:06:00", "12:03:00", "12:01:00"},
                       0.75f,
                       true,
                       "已过12点，直接执行"},
        SimulationCase{"SecondLaunchTheSameAfternoon",
                       {Launching(kDay2At1300), Launching(At(2026, 3, 2, 15, 0))},
                       {"2026-03-01", "2026-03-02"},
                       3,
                       {"12:06:00", "12:03:00", "12:01:00"},
                       0.75f,
                       true,
                       "今天的12点,2026-03-02已经执行了"},
        // Two countdowns to noon run the day once; two passes over the scheduled robots join
        // each once.
        SimulationCase{
            "DoubleLoadBeforeNoon",
            {Launching(kDay2At1159), Reloading(), Passing(90), Reloading(), Passing(10 * 60)},
            {"2026-03-01", "2026-03-02"},
            3,
            {"12:01:00", "12:03:00", "12:06:00"},
            0.75f,
            true,
            "is no longer pending"},
        // Day 3 is run at the next launch: its 20 robots to add exceed the 7 candidates left,
        // so all 7 join at once; the list holds the first 5 of them. Day 4 counts down.
        SimulationCase{"MissedDayWithFewerCandidatesThanTheCount",
                       {Launching(kDay2At1300), Launching(At(2026, 3, 4, 10, 0))},
                       {"2026-03-01", "2026-03-02", "2026-03-03"},
                       10,
                       {"12:28:00", "12:21:00", "12:15:00", "12:10:00", "12:06:00"},
                       1.25f,
                       true,
                       "未到12点，倒计时,秒：7200"},
        // Days 3 and 4 are run; days 5 and 6 lie past the table; day 7 shows the last record's
        // figures, lists nobody and draws nobody.
        SimulationCase{"DaysPastTheLastRecord",
                       {Launching(kDay2At1300), Launching(At(2026, 3, 7, 13, 0))},
                       {"2026-03-01", "2026-03-02", "2026-03-03", "2026-03-04", "2026-03-07"},
                       10,
                       {},
                       1.5f,
                       true,
                       "no Bonus record for day 7"}),
    test::CaseName{});

TEST_F(DividendFixture, RobotsJoinOneByOneAtTheirTimesWhileTheGameRuns) {
    Launch(At(2026, 3, 2, 11, 59, 30));
    Pass(30);
    ASSERT_EQ(Public().TimerMap.size(), 2U);
    EXPECT_EQ(Public().BonusRobotKeyList.size(), 3U);
    EXPECT_EQ(Public().BonusData.TodayCanAddBonusBuildingNum, 200);
    const std::vector<int> joinedAfter = {0, 1, 1, 2, 2, 2, 3};  // at 12:00 to 12:06
    for (std::size_t minute = 0; minute < joinedAfter.size(); ++minute) {
        EXPECT_EQ(Joined(), joinedAfter[minute]) << "12:0" << minute;
        Pass(60);
    }
    EXPECT_EQ(Public().BonusData.TodayCanAddBonusBuildingNum, 197);
    EXPECT_EQ(Public().BonusData.TodayNewAddBonusBuildingNum, 3);
    EXPECT_FLOAT_EQ(Public().BonusData.YesterdayIncome, 200.25f);
    EXPECT_FLOAT_EQ(Public().BonusData.HistoryIncome, 300.75f);
}

TEST_F(DividendFixture, CountdownsSurviveTheChangeOfScene) {
    Launch(kDay2At1159);
    data->Object().DontDestroyOnLoad();
    game->Scenes().NewScene("main");
    Pass(7 * 60);
    EXPECT_EQ(Public().BonusData.BonusBuildingNum, 3);
    EXPECT_EQ(HolderTimes(), (std::vector<std::string>{"12:01:00", "12:03:00", "12:06:00"}));
}

TEST_F(DividendFixture, ThePoolHoldsTheFirstHundredRobots) {
    TableManager::RefreshTbl("Robot", R"([{"id":7,"nickName":"a","photo":"p"}])");
    Launch(kDay2At1100);
    ASSERT_EQ(Public().RobotKeyList.size(), 1U);
    const RobotData& robot = Public().RobotKeyList[0];
    EXPECT_EQ(robot.Id, "robot_7");
    EXPECT_EQ(robot.Level, RobotData::kCandidateLevel);

    TableManager::RefreshTbl("Robot", "[]");
    Launch(kDay2At1300);
    EXPECT_EQ(Public().RobotKeyList.size(), 1U);  // made once
}

TEST_F(DividendFixture, NothingRunsBeforeTheDayAfterTheOpening) {
    Launch(At(2026, 3, 1, 18, 0));
    EXPECT_TRUE(Public().TimerMap.empty());
    EXPECT_TRUE(Public().RobotKeyList.empty());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "未开始，开始时间为：2026-03-01"));
}

}  // namespace
}  // namespace zeph
