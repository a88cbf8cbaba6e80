#include "PlayerFixture.h"
#include "player/PlayerData.h"
#include "player/PlayerFactory.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

// A player created on 1 May over a small seven-day table: kills on day 3, the top level on day 3,
// merges on day 1, and two cash milestones.
class SevenGoalDataTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        engine::Clock::SetNow(At(2026, 5, 1, 9));
        SetTable("SevenGoal", R"([
            {"day":3,"type":8,"maxProgress":2},
            {"day":3,"type":2,"maxProgress":5},
            {"day":1,"type":7,"maxProgress":1}])");
        SetTable("SevenGoalWithDrawItem", R"([{"id":11,"maxProgress":50},{"id":12}])");
        player = PlayerFactory::CreatePlayerData(nullptr);
    }

    SevenGoalData& goals() { return *player.SevenGoalDatas; }

    PlayerData player;
};

TEST_F(SevenGoalDataTest, TheEventStartsWithThePlayerAndLastsSevenDays) {
    EXPECT_EQ(goals().StartTime, "2026-05-01");
    ASSERT_EQ(goals().WithDraws.size(), 2U);
    EXPECT_EQ(goals().WithDraws[0].Id, 11);
    EXPECT_EQ(goals().Goals.size(), 3U);
    // The top-level goal starts at level 1 and takes the creation's own step.
    EXPECT_EQ(goals().GetTaskProgress(SevenGoalType::MaxLevel, 3), 2);

    const struct {
        int day;       // of May
        int expected;  // NowDay
    } cases[] = {{1, 1}, {7, 7}, {8, -1}};
    for (const auto& c : cases) {
        engine::Clock::SetNow(At(2026, 5, c.day, 23, 59, 59));
        EXPECT_EQ(goals().NowDay(), c.expected) << "on " << c.day << " May";
    }
    EXPECT_TRUE(goals().IsEnd);
    goals().AddTaskProgress(SevenGoalType::Compose, 1);
    EXPECT_EQ(goals().GetTaskProgress(SevenGoalType::Compose, 1), 0);
}

TEST_F(SevenGoalDataTest, AGoalOfALaterDayCountsOnlyForTheTopLevel) {
    engine::Clock::SetNow(At(2026, 5, 2, 12));
    goals().AddTaskProgress(SevenGoalType::Enemy, 1);
    goals().AddTaskProgress(SevenGoalType::MaxLevel, 3);
    EXPECT_EQ(goals().GetTaskProgress(SevenGoalType::Enemy, 3), 0);
    EXPECT_EQ(goals().GetTaskProgress(SevenGoalType::MaxLevel, 3), 5);
    EXPECT_EQ(goals().GetByDayType(SevenGoalType::MaxLevel, 3)->Status, 1);

    engine::Clock::SetNow(At(2026, 5, 3, 12));
    goals().AddTaskProgress(SevenGoalType::Enemy, 1);
    goals().AddTaskProgress(SevenGoalType::Enemy, 1);
    EXPECT_EQ(goals().GetByDayType(SevenGoalType::Enemy, 3)->Status, 1);
    EXPECT_TRUE(player.ShowSevenDayRedPoint(3));
}

TEST_F(SevenGoalDataTest, TheReSyncFollowsTheTable) {
    goals().GetByDayType(SevenGoalType::Compose, 1)->Status = 2;
    goals().GetByDayType(SevenGoalType::MaxLevel, 3)->Status = 1;
    SetTable("SevenGoal", R"([
        {"day":3,"type":2,"maxProgress":9},
        {"day":1,"type":7,"maxProgress":4}])");
    goals().CheckTask(1);
    // A claimed goal stays claimed, at its new target.
    EXPECT_EQ(goals().GetByDayType(SevenGoalType::Compose, 1)->Status, 2);
    EXPECT_EQ(goals().GetTaskProgress(SevenGoalType::Compose, 1), 4);
    // A claimable goal short of its raised target is in progress again.
    EXPECT_EQ(goals().GetByDayType(SevenGoalType::MaxLevel, 3)->Status, 0);
    // A goal whose row is gone is dropped.
    EXPECT_EQ(goals().GetByDayType(SevenGoalType::Enemy, 3), nullptr);
    EXPECT_EQ(goals().Goals.size(), 2U);
}

TEST_F(SevenGoalDataTest, ARecordWithoutAStartDateStartsTheEventAtTheNextLaunch) {
    goals() = SevenGoalData{};
    engine::Clock::SetNow(At(2026, 5, 4, 8));
    player.DailyRefresh();
    EXPECT_EQ(goals().StartTime, "2026-05-04");
    EXPECT_EQ(goals().LastDay, 1);
    EXPECT_EQ(goals().Goals.size(), 3U);
}

}  // namespace
}  // namespace zeph
