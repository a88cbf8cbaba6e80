// The task and seven-day goal windows on the shipped main scene, as a player uses them: a daily
// task finished by merging and claimed through its pop-up, the tabs and their dots, a seven-day
// goal moving after kills and claimed, the day tabs and the event's calendar.
#include "RewardScene.h"

#include "activities/tasks/SevenGoalView.h"
#include "battle/BattleManager.h"
#include "battle/Combat.h"
#include "battle/Enemy.h"
#include "battle/EnemyState.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/RedPocketRecord.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "player/TaskData.h"
#include "ui/TipsView.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph::test {
namespace {

// The helpers look paths up under whichever window is on top at the moment of the call, so the
// same short path means another object once a pop-up opens or closes. Check ShownName() after a
// step that changes the window, before reading parts of it; with no window open the name is empty
// and no panel path can be built from it.
class TaskWindowsTest : public RewardScene {
protected:
    // The object at a path below the shown window's panel.
    engine::GameObject& Part(std::string_view path) const {
        return Find("UI/" + ShownName() + "/Panel/" + std::string(path));
    }
    // The text of a label below the shown window's panel.
    std::string TextAt(std::string_view path) const {
        // The path must name the object that carries the Text itself, not a parent of it, because
        // the component is used directly.
        return Part(path).GetComponent<engine::Text>()->text;
    }
    // The floating tip's text.
    static std::string Tip() { return TipsView::Instance()->TipsText->text; }
    // Kills `count` enemies as they walk, one at a time.
    void Kill(int count) const {
        // The frame limit turns a battle without walking enemies into a failed check instead of an
        // endless loop, and `count` is the kills still owed.
        for (int frame = 0; count > 0 && frame < 6000; ++frame) {
            for (Enemy* enemy : BattleManager::Instance()->Enemies()) {
                // Only an active enemy in the Move state is taken, so one that is inactive or in
                // another state does not use up a kill.
                if (enemy->Object().ActiveSelf() && enemy->State() == EnemyState::Move) {
                    enemy->EnemyCombat()->SetHealth(0);
                    Seconds(2 * kFrame);  // its death runs
                    --count;
                    // The game has stepped since the enemy list was read, so the walk over it is
                    // dropped here and the next frame asks for the list again. Kill(3) therefore
                    // goes through the outer loop at least three times.
                    break;
                }
            }
            game->Step(kFrame);
        }
        // A fatal check in a helper only leaves the helper: the calling test runs on after this
        // failure and may report further ones.
        ASSERT_EQ(count, 0) << "not enough enemies walked";
    }
    // The rows of the task list, in display order.
    std::vector<std::string> TaskRows() const {
        std::vector<std::string> rows;
        // The path names ui_task outright instead of using the shown window, and each row's object
        // name is its task id.
        for (const auto& row : Find("UI/ui_task/Panel/List/Content").Children()) {
            // A row marked for destruction can still be among the children for a while; without
            // this check the rows of the previous tab could be listed with those of the new one.
            if (!row->IsDestroying()) {
                rows.push_back(row->Name());
            }
        }
        return rows;
    }
};

// The claim is walked through twice: the first time the pop-up is closed, which must leave the
// task claimable, and the second time the reward is taken, which must pay, save and clear both
// dots.
TEST_F(TaskWindowsTest, ADailyTaskFinishedByMergingIsClaimedOnceThroughItsPopUp) {
    OpenScene([](PlayerData& player) {
        player.Level = 7;
        player.TaskData->GetTask("1001").Count = 29;  // one merge short of 30
    });
    // Both heroes are of level 3, since a merge needs a matching pair; this one merge takes the
    // count from 29 to 30.
    Place(0, ItemType::Item, 3);
    Place(1, ItemType::Item, 3);
    Show("ui_task");
    EXPECT_TRUE(Part("List/Content/1001/GotoBtn").ActiveSelf());
    EXPECT_EQ(TextAt("List/Content/1001/Progress"), "29/30");
    UIManager::Instance()->CloseUI();

    DragCell(0, 1);
    // The main screen's dot is read after a second of play, not straight after the drag, to give
    // it time to follow the task data; the same wait comes before the check that it has gone out.
    Seconds(1);
    EXPECT_TRUE(Find("Main/MainPage/Drawer/Panel/TaskBtn/TaskRed").ActiveSelf());
    Show("ui_task");
    // The claimable task comes first, with its claim button, and the tab shows its dot.
    EXPECT_EQ(TaskRows().front(), "1001");
    EXPECT_EQ(TextAt("List/Content/1001/Progress"), "30/30");
    EXPECT_TRUE(Part("Tabs/DailyTab/RedPoint").ActiveSelf());
    Press("List/Content/1001/GetBtn");
    ASSERT_EQ(ShownName(), "ui_getmoney");
    WaitForButtons();
    Press("CloseBtn");
    ASSERT_EQ(ShownName(), "ui_task");
    EXPECT_FALSE(Player().TaskData->GetTask("1001").Rewarded) << "closed: still to claim";
    EXPECT_TRUE(Part("List/Content/1001/GetBtn").ActiveSelf());

    // Both baselines are read after the cancelled claim and just before the real one, so they
    // measure the second press of the button only.
    const std::int64_t money = Player().Money;
    const std::int32_t exp = Player().Exp;
    Press("List/Content/1001/GetBtn");
    WaitForButtons();
    Press("SmallGetBtn");
    // Kills pay too while the pop-ups are open: the money log tells the task's own payment.
    EXPECT_GE(Player().Money, money + 200);
    // Fatal, because back() on an empty list in the next lines would be undefined.
    ASSERT_FALSE(Player().RedRecordList.empty());
    EXPECT_FLOAT_EQ(Player().RedRecordList.back().Rmb, 200);
    EXPECT_EQ(Player().RedRecordList.back().RedPocketType, static_cast<int>(EGetMoneyType::Task));
    EXPECT_GT(Player().Exp, exp) << "task experience";
    EXPECT_TRUE(Stored().TaskData->GetTask("1001").Rewarded);
    EXPECT_EQ(Stored().TaskData->GetTask("1008").Count, 1) << "one daily task claimed";
    ASSERT_EQ(ShownName(), "ui_reward");
    WaitForButtons();
    Press("SureButton");
    ASSERT_EQ(ShownName(), "ui_task");
    EXPECT_TRUE(Part("List/Content/1001/Rewarded").ActiveSelf());
    EXPECT_FALSE(Part("List/Content/1001/GetBtn").ActiveSelf());
    // Task 1008 has just moved to 1 as well, so a dark dot also shows that one claimed task does
    // not yet make that one claimable.
    EXPECT_FALSE(Part("Tabs/DailyTab/RedPoint").ActiveSelf());
    UIManager::Instance()->CloseUI();
    Seconds(1);
    EXPECT_FALSE(Find("Main/MainPage/Drawer/Panel/TaskBtn/TaskRed").ActiveSelf());
}

TEST_F(TaskWindowsTest, TheTabsListTheirTasksAndAuditModeHasNoBonusTab) {
    // The kills go straight into the record before the scene opens, so the achievement is
    // claimable without a battle of 500 enemies.
    OpenScene([](PlayerData& player) { player.TaskData->AddTaskCount(ETaskType::KillEnemy, 500); });
    Show("ui_task");
    EXPECT_TRUE(Part("Tabs/DailyTab/Selected").ActiveSelf());
    EXPECT_TRUE(Part("Tabs/AchievementTab/RedPoint").ActiveSelf()) << "500 kills: claimable";
    Press("Tabs/AchievementTab");
    // One task per chain, the claimable one first, then the others by their order.
    EXPECT_EQ(TaskRows(), (std::vector<std::string>{"2201", "2001", "2101", "2301", "2401"}));
    EXPECT_TRUE(Part("Tabs/AchievementTab/Selected").ActiveSelf());
    EXPECT_FALSE(Part("Tabs/DailyTab/Selected").ActiveSelf());
    Press("Tabs/BonusTab");
    EXPECT_EQ(TaskRows(), (std::vector<std::string>{"3001", "3002", "3003"}));
    Press("List/Content/3003/GotoBtn");
    EXPECT_EQ(ShownName(), "ui_roulette") << "the go button opens the task's window";
    UIManager::Instance()->CloseUI();
    Show("ui_task");
    // The go button has left the task window, so the tab is picked again after reopening instead
    // of counting on the window to remember it.
    Press("Tabs/BonusTab");
    Press("List/Content/3002/GotoBtn");
    EXPECT_EQ(ShownName(), "") << "a task without a window goes back to the main screen";
    EXPECT_FALSE(UIManager::Instance()->ShowingUI());

    SDKManager::Instance()->SetInAudit(true);
    Show("ui_task");
    EXPECT_FALSE(Part("Tabs/BonusTab").ActiveSelf());
}

TEST_F(TaskWindowsTest, ASevenDayGoalMovesAfterKillsAndIsClaimedThroughItsPopUp) {
    OpenScene();
    Show("ui_sevengoal");
    EXPECT_TRUE(Part("OAudit/Days/DayContent/Day1/Selected").ActiveSelf());
    EXPECT_EQ(TextAt("OAudit/AuditBg/Grid/Goal8/Desc"), "击败100个敌人(0/100)");
    EXPECT_EQ(TextAt("OAudit/AuditBg/Grid/Goal8/ScoreBg/Score"), "进度+5");
    EXPECT_EQ(TextAt("Audit/DrawProgress"), "0/100");
    UIManager::Instance()->CloseUI();

    // Three real kills prove the way from the battle to the goal; the rest of the 100 are added by
    // hand further down to keep the test short.
    Kill(3);
    Show("ui_sevengoal");
    EXPECT_EQ(TextAt("OAudit/AuditBg/Grid/Goal8/Desc"), "击败100个敌人(3/100)");
    EXPECT_EQ(TextAt("OAudit/AuditBg/Grid/Goal8/Progress"), "3/100");
    EXPECT_FALSE(Part("OAudit/Days/DayContent/Day1/RedPoint").ActiveSelf());
    UIManager::Instance()->CloseUI();

    // With the three kills this makes at least 101, one past the target of 100, so the label has
    // to cut the number to read 100/100.
    Player().SevenGoalDatas->AddTaskProgress(SevenGoalType::Enemy, 98);
    Show("ui_sevengoal");
    EXPECT_EQ(TextAt("OAudit/AuditBg/Grid/Goal8/Desc"), "击败100个敌人(100/100)")
        << "progress past the target shows the target";
    EXPECT_EQ(Part("OAudit/AuditBg/Grid").Children().front()->Name(), "Goal8")
        << "the claimable goal first";
    EXPECT_TRUE(Part("OAudit/Days/DayContent/Day1/RedPoint").ActiveSelf());
    EXPECT_TRUE(Part("OAudit/AuditBg/Grid/Goal8/GetBtn").ActiveSelf());
    Press("OAudit/AuditBg/Grid/Goal8/GetBtn");
    ASSERT_EQ(ShownName(), "ui_getmoney");
    WaitForButtons();
    Press("CloseBtn");
    ASSERT_EQ(ShownName(), "ui_sevengoal");
    // Status 1 is reached but not claimed, and it becomes 2 once the reward is taken.
    EXPECT_EQ(Player().SevenGoalDatas->GetByDayType(SevenGoalType::Enemy, 1)->Status, 1)
        << "closed: still to claim";

    Press("OAudit/AuditBg/Grid/Goal8/GetBtn");
    WaitForButtons();
    Press("SmallGetBtn");
    ASSERT_FALSE(Player().RedRecordList.empty());
    EXPECT_FLOAT_EQ(Player().RedRecordList.back().Rmb, 300);
    EXPECT_EQ(Player().RedRecordList.back().RedPocketType, static_cast<int>(EGetMoneyType::Seven));
    EXPECT_EQ(Stored().SevenGoalDatas->GetByDayType(SevenGoalType::Enemy, 1)->Status, 2);
    // This is the event's total of points, not the goal's own count: it starts at 0 and gains the
    // 5 that the goal's score label promised.
    EXPECT_EQ(Stored().SevenGoalDatas->CurrentProgress, 5);
    WaitForButtons();
    Press("SureButton");
    ASSERT_EQ(ShownName(), "ui_sevengoal");
    EXPECT_TRUE(Part("OAudit/AuditBg/Grid/Goal8/Got").ActiveSelf());
    EXPECT_EQ(TextAt("Audit/DrawProgress"), "5/100");
    Press("Audit/DrawBtn");
    EXPECT_EQ(Tip(), "积分不足") << "the cash milestone needs 100 points";
}

TEST_F(TaskWindowsTest, TheShownTabsStandAroundTheMiddleWithoutAGap) {
    for (const bool audit : {false, true}) {
        SCOPED_TRACE(audit ? "audit" : "normal");
        OpenScene([audit](PlayerData&) { SDKManager::Instance()->SetInAudit(audit); });
        Show("ui_task");
        std::vector<float> shown;
        for (const auto& tab : Part("Tabs").Children()) {
            if (tab->ActiveSelf()) {
                shown.push_back(tab->Transform().anchoredPosition.x);
            }
        }
        // Fatal, because the checks below read shown[1] and need at least two tabs.
        ASSERT_EQ(shown.size(), audit ? 2u : 3u) << "audit mode hides the bonus tab";
        // Evenly spaced, and as far right of the middle as left of it.
        for (std::size_t i = 2; i < shown.size(); ++i) {
            // The first gap is the measure for the later ones. With three tabs this compares one
            // pair of gaps; with the two of audit mode the loop does not run.
            EXPECT_FLOAT_EQ(shown[i] - shown[i - 1], shown[1] - shown[0]);
        }
        // Tabs all at one place would pass the equal-gap check with gaps of 0, so the first gap
        // must also be positive.
        EXPECT_GT(shown[1] - shown[0], 0);
        // Positions that mirror each other around the middle add up to 0, as -100 and 100 do.
        EXPECT_NEAR(shown.front() + shown.back(), 0, 0.01f);
        UIManager::Instance()->CloseUI();
    }
}

TEST_F(TaskWindowsTest, TheEventRunsFromItsFirstDayToItsSeventh) {
    OpenScene();
    Show("ui_sevengoal");
    Press("OAudit/Days/DayContent/Day3");
    // A day still to come is refused with a tip, and the selection stays on day 1.
    EXPECT_EQ(Tip(), "还未到这一天哦");
    EXPECT_TRUE(Part("OAudit/Days/DayContent/Day1/Selected").ActiveSelf());
    EXPECT_FLOAT_EQ(Part("OAudit/Days/DayContent").Transform().anchoredPosition.x, 0);
    EXPECT_EQ(TextAt("CountDown"), "6天11小时");  // from noon of the first day
    UIManager::Instance()->CloseUI();

    // The seventh day: the strip shows the last days, earlier days can be opened.
    engine::Clock::SetNow(*engine::Clock::FromLocal({2026, 3, 16, 12, 0, 0}));
    Show("ui_sevengoal");
    EXPECT_TRUE(Part("OAudit/Days/DayContent/Day7/Selected").ActiveSelf());
    EXPECT_FLOAT_EQ(Part("OAudit/Days/DayContent").Transform().anchoredPosition.x, -228);
    Press("OAudit/Days/DayContent/Day3");
    EXPECT_TRUE(Part("OAudit/Days/DayContent/Day3/Selected").ActiveSelf());
    EXPECT_EQ(TextAt("OAudit/AuditBg/Grid/Goal1/Desc"), "观看3次视频(0/3)");
    UIManager::Instance()->CloseUI();

    // The eighth day: the event is over; the main screen's button tells so and opens nothing,
    // and a goal left unclaimed no longer lights its dot.
    Player().SevenGoalDatas->AddTaskProgress(SevenGoalType::Sign, 1);
    // The dot must be seen lit while the event still runs; otherwise its absence after the end
    // would prove nothing.
    Seconds(1);
    const std::string dot = "Main/MainPage/Drawer/Panel/SevenGoalBtn/SevenRed";
    EXPECT_TRUE(Find(dot).ActiveSelf());
    // One second past midnight, so the day has just changed from the seventh to the eighth.
    engine::Clock::SetNow(*engine::Clock::FromLocal({2026, 3, 17, 0, 0, 1}));
    Tap(Find("Main/MainPage/Drawer/Toggle"));
    Tap(Find("Main/MainPage/Drawer/Panel/SevenGoalBtn"));
    EXPECT_EQ(ShownName(), "");
    EXPECT_EQ(Tip(), "七日活动已结束");
    EXPECT_TRUE(Stored().SevenGoalDatas->IsEnd);
    Seconds(1);
    EXPECT_FALSE(Find(dot).ActiveSelf());
}

TEST_F(TaskWindowsTest, AuditModeHidesTheCashAndOpensEveryDay) {
    OpenScene([](PlayerData& player) {
        // Twenty merges complete the day's merge goal, which gives the test a claim button to
        // press.
        player.SevenGoalDatas->AddTaskProgress(SevenGoalType::Compose, 20);
    });
    // The mode is switched after the scene has opened but before the window is shown, so the
    // window has to read it when it opens.
    SDKManager::Instance()->SetInAudit(true);
    Show("ui_sevengoal");
    EXPECT_FALSE(Part("Audit").ActiveSelf());
    EXPECT_FLOAT_EQ(Part("OAudit").Transform().anchoredPosition.y, SevenGoalView::kAuditGoalsY);
    EXPECT_FALSE(Part("OAudit/AuditBg/Grid/Goal7/ScoreBg").ActiveSelf()) << "no points shown";
    EXPECT_EQ(TextAt("OAudit/AuditBg/Grid/Goal7/Reward"), "体力");
    Press("OAudit/AuditBg/Grid/Goal7/GetBtn");
    EXPECT_EQ(ShownName(), "ui_getEnergy") << "the goal's own audit reward";
    UIManager::Instance()->CloseUI();
    // The clock is still on the first day, when normal mode refuses a later day.
    Press("OAudit/Days/DayContent/Day4");
    EXPECT_TRUE(Part("OAudit/Days/DayContent/Day4/Selected").ActiveSelf());
}

TEST_F(TaskWindowsTest, AnAdvertisementGoalCountsTheVideoItOffers) {
    // Starting on 8 March makes the test's 10 March the third day, whose goals include one for
    // advertisements.
    OpenScene([](PlayerData& player) { player.SevenGoalDatas->StartTime = "2026-03-08"; });
    Show("ui_sevengoal");
    ASSERT_TRUE(Part("OAudit/Days/DayContent/Day3/Selected").ActiveSelf());
    Press("OAudit/AuditBg/Grid/Goal1/GotoBtn");
    AnswerVideo(true);
    EXPECT_EQ(Stored().SevenGoalDatas->GetTaskProgress(SevenGoalType::Ad, 3), 1);
    // The window was not reopened after the video, so the label must have been refreshed in place.
    EXPECT_EQ(TextAt("OAudit/AuditBg/Grid/Goal1/Desc"), "观看3次视频(1/3)");
    EXPECT_EQ(Stored().SevenGoalDatas->GetTaskProgress(SevenGoalType::Ad, 7), 0)
        << "a later day's advertisement goal waits for its day";
}

}  // namespace
}  // namespace zeph::test
