// The sign-in rules on a frozen clock across launches: the cycle day and a new cycle, signing in
// on a skipped day through the pop-up's grant, a second grant, the online milestones and their
// bar, the energy milestone paid once, and the daily reset at the first launch after midnight.
#include "ActivityFixture.h"

#include "activities/sign/SignClaim.h"
#include "config/TableManager.h"
#include "player/DataManager.h"
#include "player/OnlineRewardData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "player/SignData.h"
#include "player/TaskData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zeph {
namespace {

constexpr engine::Ticks kDay = engine::Clock::kTicksPerDay;

// Days 1 to 7: money 100 + 10 × day, except day 2 (energy 5) and day 4 (a box).
constexpr std::string_view kSignTable = R"([
  {"day":1,"rewardType":1,"rewardCount":110},{"day":2,"rewardType":2,"rewardCount":5},
  {"day":3,"rewardType":1,"rewardCount":130},{"day":4,"rewardType":3,"rewardCount":1},
  {"day":5,"rewardType":1,"rewardCount":150},{"day":6,"rewardType":1,"rewardCount":160},
  {"day":7,"rewardType":4,"rewardCount":170}
])";
// Milestones at 5, 10, 20 and 30 minutes: money, energy, money, energy.
constexpr std::string_view kMilestoneTable = R"([
  {"min":5,"rewardType":1,"rewardCount":50},{"min":10,"rewardType":2,"rewardCount":8},
  {"min":20,"rewardType":1,"rewardCount":90},{"min":30,"rewardType":2,"rewardCount":12}
])";

// A player created on 2026-03-10 at noon, with a daily and an achievement sign-in task, a
// sign-in goal on each of the first three event days and 3 experience points a sign-in.
class SignClaimTest : public ActivityFixture {
protected:
    // The tables are loaded before the launch, so the player is created with these values already
    // in force. A test that needs other rows refreshes one table afterwards and launches again
    // only if the launch itself must see them.
    void SetUp() override {
        ActivityFixture::SetUp();
        TableManager::RefreshTbl("Config", R"([{"key":"CreateEnergyTime","value":"300"},)"
                                           R"({"key":"MaxEnergy","value":"100"},)"
                                           R"({"key":"LevelUpExp_7","value":"3"}])");
        // A level needs 100 points, far more than the 3 of a sign-in, so Exp can be compared
        // directly without a level-up taking points away.
        TableManager::RefreshTbl("LevelUp", R"([{"Level":1,"LevelUpExp":100}])");
        TableManager::RefreshTbl("Sign", kSignTable);
        TableManager::RefreshTbl("SignOnlineReward", kMilestoneTable);
        // The two tasks have the same type but different tabs and goals, which shows that one
        // sign-in counts for both.
        TableManager::RefreshTbl("Task",
                                 R"([{"taskId":"d1","tabType":1,"taskType":5,"needCount":1},)"
                                 R"({"taskId":"a1","tabType":2,"taskType":5,"needCount":10}])");
        TableManager::RefreshTbl("SevenGoal", R"([{"day":1,"type":6,"maxProgress":1},)"
                                              R"({"day":2,"type":6,"maxProgress":1},)"
                                              R"({"day":3,"type":6,"maxProgress":1}])");
        Launch(Start());
    }

    // The grant action at a position of an offer's arguments.
    static std::function<void()> Action(const SignClaim::Offer& offer, std::size_t position) {
        // The position depends on the pop-up. Money offers hold the amount, its source, an unset
        // closing action at 2 and the grants at 3 and 4. Energy and box offers hold the free flag
        // and the count, with the grant at 2; an online energy offer also has a closing action at
        // 3.
        return offer.args.Get<std::function<void()>>(position);
    }

    // Noon of the day the player was created.
    static engine::Ticks Start() { return At(2026, 3, 10, 12); }
    // The count of a task.
    std::int32_t TaskCount(const std::string& taskId) const {
        return Player().TaskData->GetTask(taskId).Count;
    }
};

TEST_F(SignClaimTest, ANewPlayerStartsACycleToday) {
    const SignData& sign = *Player().SignData;
    EXPECT_EQ(sign.StartTime, "2026-03-10");
    EXPECT_TRUE(sign.SignTimeList.empty());
    EXPECT_EQ(sign.GetCurDayNum(), 1);
    EXPECT_TRUE(sign.IsCanSign(false));
}

// Launches on a day after the first one of the cycle and the cycle day it shows.
struct CycleCase {
    int daysLater;  // launch this many days after the creation day
    int day;        // cycle day shown
    bool newCycle;  // the cycle started again on that launch
};

class SignCycleTest : public SignClaimTest, public testing::WithParamInterface<CycleCase> {};

TEST_P(SignCycleTest, TheCycleDayCountsFromItsFirstDayAndTheEighthStartsANewCycle) {
    const CycleCase& c = GetParam();
    // A day already signed makes the restart visible: a new cycle has to empty this list, while a
    // running one keeps it.
    Player().SignData->SignTimeList = {"2026-03-10"};
    // The launch reads the stored record, so the change must be saved first or it would be lost.
    data->SavePlayerData();
    // Eleven hours before noon is 01:00. Two days later that is just 37 hours after the creation,
    // yet the cycle day is 3, so days are counted by date and not by full 24-hour spans.
    Launch(Start() + c.daysLater * kDay - 11 * engine::Clock::kTicksPerSecond * 3600);
    const SignData& sign = *Player().SignData;
    EXPECT_EQ(sign.GetCurDayNum(), c.day);
    EXPECT_EQ(sign.StartTime, c.newCycle ? engine::Clock::FormatDate(engine::Clock::Now())
                                         : std::string("2026-03-10"));
    EXPECT_EQ(sign.SignTimeList.empty(), c.newCycle);
    // The test saves nothing after the launch, so a new start date found in the store was written
    // by the launch itself.
    EXPECT_EQ(StoredPlayer().SignData->StartTime, sign.StartTime);
}

// Six days later is day 7, the last of the cycle, and seven days later starts again at day 1.
// After 30 days the cycle also starts at day 1; counting on in sevens would give 30 % 7 + 1 = 3
// instead.
INSTANTIATE_TEST_SUITE_P(Days, SignCycleTest,
                         testing::Values(CycleCase{0, 1, false}, CycleCase{2, 3, false},
                                         CycleCase{6, 7, false}, CycleCase{7, 1, true},
                                         CycleCase{30, 1, true}),
                         [](const testing::TestParamInfo<CycleCase>& cycle) {
                             // The number of days names the case, so each case needs a different
                             // one.
                             return "After" + std::to_string(cycle.param.daysLater) + "Days";
                         });

TEST_F(SignClaimTest, SigningInOnASkippedDayPaysThatDayOnceWhenThePopUpGrantsIt) {
    // The cycle still starts on 10 March, so the 12th is day 3 and the offer must carry that day's
    // 130, not the 110 of the unsigned first day.
    Launch(At(2026, 3, 12, 9));  // day 3, day 1 and day 2 skipped
    int refills = 0;
    const SignClaim::Offer offer = SignClaim::MakeSignOffer(Player(), [&] { ++refills; });
    EXPECT_EQ(offer.window, "ui_getmoney");
    EXPECT_EQ(offer.args.Get<std::int64_t>(0), 130);
    EXPECT_EQ(offer.args.Get<EGetMoneyType>(1), EGetMoneyType::Sign);
    // Position 2 is the closing action of a money offer. It is left out, so a player who closes
    // the pop-up can still sign in later the same day.
    EXPECT_FALSE(offer.args.Has(2)) << "closing the offer records nothing";
    EXPECT_TRUE(Player().SignData->IsCanSign(false));

    // The plain take and the video take are both grants; a second one records nothing more.
    Action(offer, 3)();
    // Running both grants from one offer stands for a grant that arrives twice; the date,
    // experience and task counts below must stay at a single sign-in.
    Action(offer, 4)();
    const SignData& sign = *Player().SignData;
    EXPECT_EQ(sign.SignTimeList, (std::vector<std::string>{"2026-03-12"}));
    EXPECT_FALSE(sign.IsCanSign(false));
    // Days are numbered from 1, so day 2 of a cycle that began on the 10th is 11 March.
    EXPECT_FALSE(sign.SignedOn(sign.DateOfDay(2))) << "a skipped day is not made up";
    // The caller's callback runs on each grant, even on the second one that records nothing, so it
    // must be fit to run more than once.
    EXPECT_EQ(refills, 2);
    EXPECT_EQ(Player().Exp, 3);
    EXPECT_EQ(TaskCount("d1"), 1);
    EXPECT_EQ(TaskCount("a1"), 1);
    EXPECT_EQ(Player().SevenGoalDatas->GetTaskProgress(SevenGoalType::Sign, 3), 1);
    // No save is called in this test, so the values read back here were written by the grant.
    const PlayerData stored = StoredPlayer();
    EXPECT_EQ(stored.SignData->SignTimeList, sign.SignTimeList);
    EXPECT_EQ(stored.Exp, 3);
}

TEST_F(SignClaimTest, EachRewardKindOpensItsPopUpWithTheGrantInIt) {
    struct Case {
        int day;
        const char* window;
        std::int32_t count;
        std::size_t grant;  // position of the grant action
    };
    // These three kinds complete the set, since the plain money reward is covered by the
    // skipped-day test.
    for (const Case c : {Case{2, "ui_getEnergy", 5, 2}, Case{4, "ui_getBox", 1, 2},
                         Case{7, "ui_getAuditMoney", 170, 3}}) {
        SCOPED_TRACE(c.window);
        // Moving the start back by day - 1 days makes today the wanted cycle day: for day 4 on 10
        // March the cycle starts on 7 March.
        Player().SignData->StartTime =
            engine::Clock::FormatDate(engine::Clock::Today() - (c.day - 1) * kDay);
        // The previous round signed today's date. Without clearing it, the player would count as
        // signed before this round's grant had run, and the last check would prove nothing.
        Player().SignData->SignTimeList.clear();
        // The callback is empty here, so running the grant below also shows that a caller may
        // leave it out.
        const SignClaim::Offer offer = SignClaim::MakeSignOffer(Player(), {});
        EXPECT_EQ(offer.window, c.window);
        // The money offer carries its amount first, the energy and box offers after the free flag.
        const std::int64_t count = offer.args.Holds<std::int64_t>(0)
                                       ? offer.args.Get<std::int64_t>(0)
                                       : offer.args.Get<std::int32_t>(1);
        EXPECT_EQ(count, c.count);
        Action(offer, c.grant)();
        EXPECT_TRUE(Player().SignData->Signed());
    }
}

TEST_F(SignClaimTest, ATableShorterThanTheCycleDayOffersNothingAndSignsNothing) {
    TableManager::RefreshTbl("Sign", R"([{"day":1,"rewardType":1,"rewardCount":110}])");
    // The 8th is day 1, so the 10th is day 3, while the table ends at day 1. The record is changed
    // in memory and used at once, so no save or launch is needed.
    Player().SignData->StartTime = "2026-03-08";  // day 3
    const SignClaim::Offer offer = SignClaim::MakeSignOffer(Player(), {});
    EXPECT_TRUE(offer.window.empty());
    EXPECT_FALSE(Player().SignData->Signed());
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "sign-in table has no record for cycle day 3"));
}

// Minutes played and where the bar stands with milestones at 5, 10, 20 and 30 minutes.
struct FillCase {
    std::int64_t minutes;
    float fill;
};

class OnlineFillTest : public SignClaimTest, public testing::WithParamInterface<FillCase> {};

TEST_P(OnlineFillTest, TheBarRunsThroughTheFourMilestonePositions) {
    const auto* table = TableManager::GetTable<SignOnlineRewardTbl>();
    // The milestones sit at 0.075, 0.35, 0.67 and 1 of the bar, and the fill runs evenly between
    // two of them. At 15 minutes, halfway from 10 to 20, it is 0.35 + 0.5 * 0.32 = 0.51.
    EXPECT_NEAR(SignClaim::OnlineFill(GetParam().minutes, *table), GetParam().fill, 1e-6);
}

// Two minutes is 2/5 of the way to the first milestone, so 2/5 * 0.075 = 0.03. The last case, 600
// minutes, shows that the bar stops at full.
INSTANTIATE_TEST_SUITE_P(Minutes, OnlineFillTest,
                         testing::Values(FillCase{0, 0}, FillCase{2, 0.03f}, FillCase{5, 0.075f},
                                         FillCase{15, 0.35f + 5.0f / 10 * 0.32f},
                                         FillCase{25, 0.67f + 5.0f / 10 * 0.33f}, FillCase{30, 1},
                                         FillCase{600, 1}),
                         [](const testing::TestParamInfo<FillCase>& fill) {
                             return std::to_string(fill.param.minutes) + "Minutes";
                         });

TEST_F(SignClaimTest, ABarOverATableOutOfOrderStaysEmpty) {
    // At 15 minutes a sorted table would give 0.51. With the times out of order, or with two rows
    // where four are needed, the result is 0 rather than a position worked out from unfit rows.
    TableManager::RefreshTbl("SignOnlineReward", R"([{"min":5},{"min":20},{"min":10},{"min":30}])");
    EXPECT_EQ(SignClaim::OnlineFill(15, *TableManager::GetTable<SignOnlineRewardTbl>()), 0);
    TableManager::RefreshTbl("SignOnlineReward", R"([{"min":5},{"min":20}])");
    EXPECT_EQ(SignClaim::OnlineFill(15, *TableManager::GetTable<SignOnlineRewardTbl>()), 0);
}

TEST_F(SignClaimTest, MilestonesReachedAreTakenOnceEachAndKeepTheOnlineTime) {
    SignData& sign = *Player().SignData;
    // OnlineTime is in seconds. The 30 odd seconds are dropped by OnlineMinute, which reaches the
    // milestones of 5 and 10 minutes but not the one of 20.
    sign.OnlineTime = 15 * 60 + 30;
    EXPECT_EQ(sign.OnlineMinute(), 15);
    EXPECT_TRUE(sign.IsCanOnline(0));
    EXPECT_TRUE(sign.IsCanOnline(1));
    EXPECT_FALSE(sign.IsCanOnline(2));
    // Positions count from 0, so 4 is one past the last of the four rows; it gives false instead
    // of reading beyond the table.
    EXPECT_FALSE(sign.IsCanOnline(4)) << "outside the table";
    EXPECT_TRUE(SignClaim::MakeOnlineOffer(Player(), 2, {}).window.empty()) << "not reached";

    const SignClaim::Offer offer = SignClaim::MakeOnlineOffer(Player(), 0, {});
    EXPECT_EQ(offer.window, "ui_getmoney");
    EXPECT_EQ(offer.args.Get<std::int64_t>(0), 50);
    EXPECT_EQ(offer.args.Get<EGetMoneyType>(1), EGetMoneyType::OnlineReward);
    EXPECT_FALSE(offer.args.Has(2));
    EXPECT_TRUE(sign.IsCanOnline(0)) << "nothing is taken before the pop-up grants it";
    Action(offer, 3)();
    Action(offer, 4)();
    // The record keeps the milestone's minutes and not its position, so changing the minutes in
    // the table also changes which milestones count as taken. The second grant adds no second
    // entry.
    EXPECT_EQ(sign.OnlineRewardGet, (std::vector<std::int32_t>{5}));
    EXPECT_DOUBLE_EQ(sign.OnlineTime, 15 * 60 + 30);
    EXPECT_FALSE(sign.IsCanOnline(0));
    // Without a position the question is whether some milestone is due, and the one at 10 minutes
    // still is.
    EXPECT_TRUE(sign.IsCanOnline());
    EXPECT_TRUE(SignClaim::MakeOnlineOffer(Player(), 0, {}).window.empty()) << "taken";
    EXPECT_EQ(StoredPlayer().SignData->OnlineRewardGet, sign.OnlineRewardGet);
}

TEST_F(SignClaimTest, AMilestoneWithoutRewardIsNeverTakenAndKeepsOneDue) {
    TableManager::RefreshTbl("SignOnlineReward",
                             R"([{"min":5,"rewardType":1,"rewardCount":0},{"min":10},)"
                             R"({"min":20},{"min":30}])");
    // Six minutes reach the first milestone alone, the one whose reward count is 0.
    Player().SignData->OnlineTime = 6 * 60;
    EXPECT_TRUE(SignClaim::MakeOnlineOffer(Player(), 0, {}).window.empty());
    // No offer means no grant, so this milestone is never recorded as taken and goes on counting
    // as due.
    EXPECT_TRUE(Player().SignData->IsCanOnline());
}

TEST_F(SignClaimTest, AnEnergyMilestonePaysItsEnergyOnceWhenItsPopUpIsClosed) {
    Player().SignData->OnlineTime = 10 * 60;
    const std::int32_t energy = Player().Energy;
    const SignClaim::Offer offer = SignClaim::MakeOnlineOffer(Player(), 1, {});
    EXPECT_EQ(offer.window, "ui_getEnergy");
    EXPECT_TRUE(offer.args.Get<bool>(0));
    EXPECT_EQ(offer.args.Get<std::int32_t>(1), 8);
    EXPECT_EQ(Player().Energy, energy) << "the pop-up pays the energy when taken there";

    // Unlike a money offer, an online energy offer has an action for closing, and that action pays
    // the 8 energy itself and marks the milestone as taken.
    Action(offer, 3)();  // closed without taking
    EXPECT_EQ(Player().Energy, energy + 8);
    // OnlineTaken is asked by minutes, so 10 is the milestone at position 1.
    EXPECT_TRUE(Player().SignData->OnlineTaken(10));
    Action(offer, 3)();
    // The take action comes after the closing one here. The milestone is already recorded, so
    // neither order of late calls adds energy again.
    Action(offer, 2)();
    EXPECT_EQ(Player().Energy, energy + 8) << "never twice";
    EXPECT_EQ(StoredPlayer().Energy, energy + 8);
}

TEST_F(SignClaimTest, TheDailyPartResetsAtTheFirstLaunchAfterMidnight) {
    // Ten minutes before midnight leaves room to earn and take rewards on the old day and then
    // cross into the new one without a launch.
    Launch(At(2026, 3, 10, 23, 50));
    Pass(60);
    SignData& sign = *Player().SignData;
    EXPECT_GT(sign.OnlineTime, 0) << "the frames count the time played";
    // The time is set to exactly the first milestone, so the offer below is due without playing
    // five minutes.
    sign.OnlineTime = 5 * 60;
    Action(SignClaim::MakeSignOffer(Player(), {}), 3)();
    Action(SignClaim::MakeOnlineOffer(Player(), 0, {}), 3)();
    // The second online reward record is filled as well, so that the zero checked after the next
    // launch shows a reset and not a value that was never set.
    Player().OnlineRewardData->Reward(1);
    data->SavePlayerData();

    // Still running after midnight: today's record stays until the next launch.
    Pass(15 * 60);
    EXPECT_EQ(engine::Clock::FormatDate(engine::Clock::Now()), "2026-03-11");
    EXPECT_EQ(Player().SignData->OnlineRewardGet, (std::vector<std::int32_t>{5}));
    EXPECT_GT(Player().SignData->OnlineTime, 5 * 60);
    // This save happens on the new date but still holds the old day's milestone and time. The
    // launch must therefore reset by the day the data belongs to, not by when it was last saved.
    data->SavePlayerData();

    Launch(At(2026, 3, 11, 0, 7));
    const SignData& next = *Player().SignData;
    EXPECT_TRUE(next.OnlineRewardGet.empty());
    EXPECT_DOUBLE_EQ(next.OnlineTime, 0);
    EXPECT_EQ(Player().OnlineRewardData->RewardedId, 0);
    EXPECT_DOUBLE_EQ(Player().OnlineRewardData->OnlineTime, 0);
    EXPECT_EQ(next.GetCurDayNum(), 2);
    EXPECT_TRUE(next.IsCanSign(false));
    // The sign-in list belongs to the cycle and not to the day, so it outlives the daily reset;
    // day 2 can be signed because its own date is missing from the list.
    EXPECT_EQ(next.SignTimeList, (std::vector<std::string>{"2026-03-10"}));
    EXPECT_TRUE(StoredPlayer().SignData->OnlineRewardGet.empty());
}

TEST_F(SignClaimTest, AStartDateThatDoesNotParseStartsACycleToday) {
    Player().SignData->StartTime = "not a date";
    // The old entry is there to be removed: with no readable start date its place in a cycle
    // cannot be worked out, so the new cycle begins with an empty list.
    Player().SignData->SignTimeList = {"2026-03-09"};
    data->SavePlayerData();
    Launch(At(2026, 3, 11, 8));
    EXPECT_EQ(Player().SignData->StartTime, "2026-03-11");
    EXPECT_TRUE(Player().SignData->SignTimeList.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "sign-in: StartTime \"not a date\" does not parse; a new cycle "
                              "starts today"));
}

}  // namespace
}  // namespace zeph
