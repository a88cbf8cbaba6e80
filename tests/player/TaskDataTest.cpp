#include "PlayerFixture.h"
#include "player/PlayerData.h"
#include "player/PlayerFactory.h"
#include "player/TaskData.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

// A new player over a small task table: two merge tasks (daily and achievement), a money
// achievement, a top-level achievement and an advertisement task.
class TaskDataTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SetTable("Task", R"([
            {"taskId":"merge_daily","tabType":1,"taskType":4,"needCount":10},
            {"taskId":"merge_ach","tabType":2,"taskType":4,"needCount":3},
            {"taskId":"money_ach","tabType":2,"taskType":8,"needCount":2000000000},
            {"taskId":"top_ach","tabType":2,"taskType":7,"needCount":12},
            {"taskId":"ads_daily","tabType":1,"taskType":2,"needCount":2}])");
        player = PlayerFactory::CreatePlayerData(nullptr);
        player.Bind(PlayerServices{&host, &windows, [this] { ++saves; }});
    }

    std::int32_t Count(const std::string& id) { return player.TaskData->GetTask(id).Count; }

    PlayerData player;
    int saves = 0;
};

TEST_F(TaskDataTest, CountsStopAtTheTargetAndAFinishedTaskStopsCounting) {
    struct Case {
        const char* id;       // task looked at
        std::int32_t before;  // its count before the step
        ETaskType type;       // the step
        std::int64_t count;   // added (or set, when `set`)
        bool set;             // SetTaskCount instead of AddTaskCount
        std::int32_t after;   // its count after
    };
    const Case cases[] = {
        {"merge_daily", 10, ETaskType::Merge, 1, false, 10},   // finished: unchanged
        {"merge_daily", 9, ETaskType::Merge, 1, false, 10},    // reaches its target
        {"merge_daily", 4, ETaskType::Merge, 100, false, 10},  // capped
        {"merge_daily", 4, ETaskType::Sign, 1, false, 4},      // another type
        {"top_ach", 5, ETaskType::TowerMaxLevel, 8, true, 8},  // set
        {"top_ach", 5, ETaskType::TowerMaxLevel, 30, true, 12},
        {"top_ach", 12, ETaskType::TowerMaxLevel, 2, true, 12},  // finished: not lowered
        {"merge_ach", 0, ETaskType::Merge, -5, false, 0},        // never below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " from " + std::to_string(c.before));
        player.TaskData->GetTask(c.id).Count = c.before;
        const int savesBefore = saves;
        if (c.set) {
            player.SetTaskCount(c.type, c.count);
        } else {
            player.AddTaskCount(c.type, c.count);
        }
        EXPECT_EQ(Count(c.id), c.after);
        EXPECT_EQ(saves, savesBefore + 1);
    }
}

TEST_F(TaskDataTest, OneStepCountsEveryTaskOfItsTypeAndTheRedPointFollows) {
    player.AddTaskCount(ETaskType::Merge, 3);
    EXPECT_EQ(Count("merge_daily"), 3);
    EXPECT_EQ(Count("merge_ach"), 3);
    EXPECT_TRUE(TaskData::Finished(player.TaskData->GetTask("merge_ach")));
    EXPECT_TRUE(player.TaskData->ShowRedPoint());
    player.TaskData->GetTask("merge_ach").Rewarded = true;
    EXPECT_FALSE(player.TaskData->ShowRedPoint());
}

TEST_F(TaskDataTest, MoneyAndAdvertisementsCountWhereTheyHappen) {
    player.AddMoney(1'500'000'000LL, EGetMoneyType::Board);
    EXPECT_EQ(Count("money_ach"), 1'500'000'000);
    // Gains past what a count can hold stop at the target instead of wrapping.
    player.AddMoney(3'000'000'000LL, EGetMoneyType::Enemy);
    EXPECT_EQ(Count("money_ach"), 2'000'000'000);
    player.AddAdCount();
    EXPECT_EQ(Count("ads_daily"), 1);
}

TEST_F(TaskDataTest, TheFirstLaunchOfADayResetsDailyTasksOnly) {
    player.AddTaskCount(ETaskType::Merge, 3);
    player.TaskData->GetTask("merge_daily").Rewarded = true;
    player.DailyRefresh();  // same day
    EXPECT_EQ(Count("merge_daily"), 3);
    EXPECT_TRUE(player.TaskData->GetTask("merge_daily").Rewarded);

    engine::Clock::SetNow(At(2026, 3, 11, 0, 0, 1));
    player.DailyRefresh();
    EXPECT_EQ(Count("merge_daily"), 0);
    EXPECT_FALSE(player.TaskData->GetTask("merge_daily").Rewarded);
    EXPECT_EQ(Count("merge_ach"), 3);
}

}  // namespace
}  // namespace zeph
