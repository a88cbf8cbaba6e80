// The task list and the claims of tasks and seven-day goals on a small table: achievements
// unlocking one after another, the list's order, rewards marked taken only inside the pop-up's
// grant action and at most once, and the daily reset across midnight.
#include "ActivityFixture.h"

#include "activities/tasks/SevenGoalClaim.h"
#include "activities/tasks/TaskClaim.h"
#include "activities/tasks/TaskList.h"
#include "config/TableManager.h"
#include "config/tables/SevenGoalTbl.h"
#include "config/tables/TaskTbl.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "player/TaskData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zeph {
namespace {

// Daily tasks d1 (merges, money), d2 (kills, energy), d3 (buys, box) and d9 (claimed daily
// tasks); a merge achievement chain a1 -> a2 -> a3 sorted so that the later step sorts higher;
// an achievement whose previous task is not in the table; a bonus task in audit coins.
constexpr std::string_view kTaskTable = R"([
  {"taskId":"d1","tabType":1,"taskType":4,"needCount":2,"rewardType":1,"rewardCount":200,"sort":30},
  {"taskId":"d2","tabType":1,"taskType":6,"needCount":3,"rewardType":2,"rewardCount":10,"sort":10},
  {"taskId":"d3","tabType":1,"taskType":10,"needCount":1,"rewardType":3,"rewardCount":2,"sort":20},
  {"taskId":"d9","tabType":1,"taskType":9,"needCount":5,"rewardType":1,"rewardCount":50,"sort":40},
  {"taskId":"a1","tabType":2,"taskType":4,"needCount":2,"rewardType":1,"rewardCount":10,"sort":101},
  {"taskId":"a2","preTaskId":"a1","tabType":2,"taskType":4,"needCount":4,"rewardType":1,
   "rewardCount":20,"sort":102},
  {"taskId":"a3","preTaskId":"a2","tabType":2,"taskType":4,"needCount":8,"rewardType":1,
   "rewardCount":30,"sort":103},
  {"taskId":"lost","preTaskId":"gone","tabType":2,"taskType":6,"needCount":1,"sort":200},
  {"taskId":"b1","tabType":3,"taskType":2,"needCount":1,"rewardType":4,"rewardCount":70,"sort":1}
])";

// Works on the player data and the claim rules without any window. A claim runs in three steps:
// Check tells whether a task is due, MakeOffer describes the pop-up and carries the grant actions,
// and Grant stands in for the player taking it.
class TaskClaimTest : public ActivityFixture {
protected:
    // All tables must be in place before Launch, which sets up the player from them.
    void SetUp() override {
        ActivityFixture::SetUp();
        TableManager::RefreshTbl("Config", R"([{"key":"CreateEnergyTime","value":"300","desc":""},)"
                                           R"({"key":"MaxEnergy","value":"100","desc":""},)"
                                           R"({"key":"LevelUpExp_2","value":"3","desc":""}])");
        // Level 1 asks for 1000 experience, far above the 3 that a claim gives through
        // LevelUpExp_2. The cases can therefore compare the experience before and after directly.
        TableManager::RefreshTbl("LevelUp", R"([{"Level":1,"LevelUpExp":1000}])");
        TableManager::RefreshTbl("Task", kTaskTable);
        TableManager::RefreshTbl("SevenGoal", R"([
            {"day":1,"type":7,"maxProgress":2,"score":5,"rewardtype":2,"money":300},
            {"day":1,"type":8,"maxProgress":1,"score":7,"rewardtype":3,"money":2},
            {"day":1,"type":6,"maxProgress":1,"score":9,"rewardtype":4,"money":150}])");
        // One minute before midnight, so that the reset case can cross into the next day by
        // letting two minutes pass.
        Launch(At(2026, 5, 1, 23, 59, 0));
    }
    // The ids of the tasks a tab lists, in order.
    std::vector<std::string> Shown(ETaskTabType tab) const {
        std::vector<std::string> ids;
        for (const TaskConfig* row : TaskList::Shown(*Player().TaskData, tab)) {
            ids.push_back(row->taskId);
        }
        return ids;
    }
    // A task-table row.
    static const TaskConfig& Row(const std::string& id) {
        // The id must be one of kTaskTable, since the found row is dereferenced directly. The same
        // holds for Goal and the three types of day 1.
        return *TableManager::GetTable<TaskTbl>()->GetConfig(id);
    }
    // A seven-day table row of day 1.
    static const SevenGoalConfig& Goal(int type) {
        return *TableManager::GetTable<SevenGoalTbl>()->GetSevenGoalItemByDayType(1, type);
    }
    // Runs every grant action an offer carries: the places a pop-up runs them when taken.
    static void Grant(const RewardOffer& offer) {
        // The arguments differ in type and number from window to window, so the actions are found
        // by type, not by position. The offer itself is left unchanged and can be granted again,
        // which the cases use to imitate a double press.
        for (std::size_t i = 0; i < offer.args.Size(); ++i) {
            if (offer.args.Holds<std::function<void()>>(i)) {
                offer.args.Get<std::function<void()>>(i)();
            }
        }
    }
};

TEST_F(TaskClaimTest, AchievementsUnlockOneAfterAnother) {
    EXPECT_EQ(Shown(ETaskTabType::Archivement), (std::vector<std::string>{"a1"}))
        << "a chain shows its first step; a step after a missing task never shows";
    // Three merges finish a1, which needs 2, but the list goes on showing a1 until its reward is
    // claimed.
    Player().AddTaskCount(ETaskType::Merge, 3);
    EXPECT_EQ(Shown(ETaskTabType::Archivement), (std::vector<std::string>{"a1"}))
        << "finished is not enough: the step must be claimed";
    Grant(TaskClaim::MakeOffer(Row("a1"), Player()));
    EXPECT_EQ(Shown(ETaskTabType::Archivement), (std::vector<std::string>{"a2"}));
    // a2 counted the merges while it was still hidden. It appears with 3 of its 4 done, so one
    // more merge is enough to finish it.
    EXPECT_EQ(Player().TaskData->GetTask("a2").Count, 3) << "the steps count together";
    EXPECT_EQ(TaskClaim::Check(Row("a2"), Player()), TaskClaim::Outcome::NotFinished);
    Player().AddTaskCount(ETaskType::Merge, 1);
    Grant(TaskClaim::MakeOffer(Row("a2"), Player()));
    EXPECT_EQ(Shown(ETaskTabType::Archivement), (std::vector<std::string>{"a3"}));
    // a3 starts from the same total, 4 of 8.
    EXPECT_EQ(Player().TaskData->GetTask("a3").Count, 4);
}

TEST_F(TaskClaimTest, TheListRunsClaimableThenClaimedThenInProgress) {
    // Two merges finish d1 and one tower finishes d3, which is then claimed. That claim also puts
    // d9 at 1 of 5, so it stays in progress.
    Player().AddTaskCount(ETaskType::Merge, 2);
    Player().AddTaskCount(ETaskType::Tower, 1);
    Grant(TaskClaim::MakeOffer(Row("d3"), Player()));
    // d1 claimable; d3 claimed; d2 and d9 in progress, by their order.
    EXPECT_EQ(Shown(ETaskTabType::DailyTask), (std::vector<std::string>{"d1", "d3", "d2", "d9"}));
    EXPECT_TRUE(TaskList::HasReward(*Player().TaskData, ETaskTabType::DailyTask));
    // The bonus task b1 needs a watched ad and has none, so its tab has nothing to claim.
    EXPECT_FALSE(TaskList::HasReward(*Player().TaskData, ETaskTabType::Bonus));
}

struct TaskRewardCase {
    const char* task;
    const char* window;
    std::int64_t count;
    bool daily;  // counts one daily task claimed
};

class TaskRewardTest : public TaskClaimTest, public testing::WithParamInterface<TaskRewardCase> {};

// The progress below finishes the task of each case: two merges for d1 and a1, three kills for d2,
// one tower for d3 and one ad for b1. The same steps then run for each, so every kind of reward
// keeps to the same rule.
TEST_P(TaskRewardTest, ATaskIsRewardedOnceAndOnlyWhenItsPopUpGrantsIt) {
    const TaskRewardCase& c = GetParam();
    Player().AddTaskCount(ETaskType::Merge, 2);
    Player().AddTaskCount(ETaskType::KillEnemy, 3);
    Player().AddTaskCount(ETaskType::Tower, 1);
    Player().AddTaskCount(ETaskType::TotalAdCount, 1);
    ASSERT_EQ(TaskClaim::Check(Row(c.task), Player()), TaskClaim::Outcome::Offered);
    const RewardOffer offer = TaskClaim::MakeOffer(Row(c.task), Player());
    EXPECT_EQ(offer.window, c.window);
    // The amount sits in a different place depending on the window: a 64-bit value first, or a
    // 32-bit value second. Holds picks the right one before Get reads it.
    const std::int64_t count = offer.args.Holds<std::int64_t>(0) ? offer.args.Get<std::int64_t>(0)
                                                                 : offer.args.Get<std::int32_t>(1);
    EXPECT_EQ(count, c.count);
    // Making the offer must not mark the task. If it did, a player who closed the pop-up would
    // lose the reward.
    EXPECT_FALSE(Player().TaskData->GetTask(c.task).Rewarded) << "offered, not granted";

    const std::int32_t exp = Player().Exp;
    Grant(offer);
    // The action has to notice by itself that the task is already rewarded, because the offer was
    // made before the first grant and knows nothing of it.
    Grant(offer);  // a second press, or the plain and the video take of one offer
    EXPECT_TRUE(StoredPlayer().TaskData->GetTask(c.task).Rewarded);
    EXPECT_EQ(Player().Exp, exp + 3) << "the task experience once";
    // d9 counts claimed daily tasks. It reads 1 after two grants of a daily task, and 0 after an
    // achievement or the bonus task.
    EXPECT_EQ(Player().TaskData->GetTask("d9").Count, c.daily ? 1 : 0);
    EXPECT_EQ(TaskClaim::Check(Row(c.task), Player()), TaskClaim::Outcome::Rewarded);
}

INSTANTIATE_TEST_SUITE_P(EveryRewardType, TaskRewardTest,
                         testing::Values(TaskRewardCase{"d1", "ui_getmoney", 200, true},
                                         TaskRewardCase{"d2", "ui_getEnergy", 10, true},
                                         TaskRewardCase{"d3", "ui_getBox", 2, true},
                                         TaskRewardCase{"a1", "ui_getmoney", 10, false},
                                         TaskRewardCase{"b1", "ui_getAuditMoney", 70, false}),
                         [](const testing::TestParamInfo<TaskRewardCase>& reward) {
                             // Gives names such as d1_ui_getmoney. GoogleTest needs them unique
                             // and made of letters, digits and underscores, which the ids and
                             // window names are.
                             return std::string(reward.param.task) + "_" + reward.param.window;
                         });

TEST_F(TaskClaimTest, ASevenDayGoalIsClaimedOnceAndOnlyWhenItsPopUpGrantsIt) {
    SevenGoalData& goals = *Player().SevenGoalDatas;
    EXPECT_FALSE(SevenGoalClaim::CanClaim(Goal(SevenGoalType::Compose), Player()));
    // Brings the goal to its maxProgress of 2, which makes it claimable.
    goals.AddTaskProgress(SevenGoalType::Compose, 2);
    ASSERT_TRUE(SevenGoalClaim::CanClaim(Goal(SevenGoalType::Compose), Player()));

    // Outside audit mode the offer is the row's money, 300, whatever its rewardtype says.
    const RewardOffer cash =
        SevenGoalClaim::MakeOffer(Goal(SevenGoalType::Compose), Player(), false);
    EXPECT_EQ(cash.window, "ui_getmoney");
    EXPECT_EQ(cash.args.Get<std::int64_t>(0), 300);
    EXPECT_EQ(cash.args.Get<EGetMoneyType>(1), EGetMoneyType::Seven);
    // Status 1 is finished but not taken, and 2 is taken. Only the grant may move it from one to
    // the other.
    EXPECT_EQ(goals.GetByDayType(SevenGoalType::Compose, 1)->Status, 1) << "offered, not granted";
    Grant(cash);
    Grant(cash);
    EXPECT_EQ(goals.GetByDayType(SevenGoalType::Compose, 1)->Status, 2);
    // Without the guard against a second grant, the goal's 5 points would have been added twice,
    // giving 10.
    EXPECT_EQ(StoredPlayer().SevenGoalDatas->CurrentProgress, 5) << "the goal's points once";

    // In audit mode each goal offers its own reward kind.
    const struct {
        int type;
        const char* window;
    } audit[] = {{SevenGoalType::Compose, "ui_getEnergy"},
                 {SevenGoalType::Enemy, "ui_getBox"},
                 {SevenGoalType::Sign, "ui_getAuditMoney"}};
    // MakeOffer only builds the offer and does not ask whether the goal is due: Compose is already
    // taken at this point and still yields one. Callers have to ask CanClaim first.
    for (const auto& c : audit) {
        EXPECT_EQ(SevenGoalClaim::MakeOffer(Goal(c.type), Player(), true).window, c.window)
            << c.type;
    }
}

TEST_F(TaskClaimTest, DailyTasksStartAgainAtTheFirstLaunchAfterMidnight) {
    Player().AddTaskCount(ETaskType::Merge, 2);
    Grant(TaskClaim::MakeOffer(Row("d1"), Player()));
    Grant(TaskClaim::MakeOffer(Row("a1"), Player()));
    // From 23:59 to 00:01 the next day. The claimed task stays claimed, so a running game does not
    // lose its daily list under the player's hands.
    Pass(120);  // past midnight while playing: nothing resets
    EXPECT_TRUE(Player().TaskData->GetTask("d1").Rewarded);

    Launch(At(2026, 5, 2, 0, 5));
    // Read from the stored player, so the reset must have been saved by the launch and not only
    // made in memory. d9 starts again with the other daily tasks.
    PlayerData copy = StoredPlayer();
    EXPECT_EQ(copy.TaskData->GetTask("d1").Count, 0);
    EXPECT_FALSE(copy.TaskData->GetTask("d1").Rewarded);
    EXPECT_EQ(copy.TaskData->GetTask("d9").Count, 0);
    EXPECT_TRUE(copy.TaskData->GetTask("a1").Rewarded) << "achievements never reset";
    // a2 keeps the two merges of the day before, since achievements add up across days.
    EXPECT_EQ(copy.TaskData->GetTask("a2").Count, 2);

    // One merge on the new day, followed by a second launch at 18:00. The date is the same as at
    // the last launch, so the count of 1 must survive.
    Player().AddTaskCount(ETaskType::Merge, 1);
    Launch(At(2026, 5, 2, 18, 0));
    EXPECT_EQ(Player().TaskData->GetTask("d1").Count, 1) << "a later launch of the same day keeps";
}

}  // namespace
}  // namespace zeph
