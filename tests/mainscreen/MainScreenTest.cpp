// The main screen on the shipped main scene: the enemy pressure, the energy tank, the red dots
// against the player record, the entry buttons, the audit layout with its online-time reward and
// the floating red packet.
#include "battle/BattleScene.h"

#include "battle/BattleManager.h"
#include "battle/flyReward.h"
#include "config/TableManager.h"
#include "config/tables/OnlineRewardTbl.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "mainscreen/MainPage.h"
#include "player/PlayerData.h"
#include "player/SevenGoalItemData.h"
#include "player/WithDrawVideoData.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zeph::test {

namespace {

// Adds the steps of the main screen to the battle scene's fixture: OpenScreen loads the scene with
// an edited record, TapEntry acts as the player does, and TextAt and Shown read back what is on
// display. Objects are found by their path in the shipped scene, so renaming or moving one there
// breaks the tests that use it.
class MainScreenTest : public BattleScene {
protected:
    // Opens the scene for a player past the tutorial; `prepare` edits the record first, and
    // `audit` puts the game in audit mode before the screen's first frame.
    void OpenScreen(const std::function<void(PlayerData&)>& prepare = {}, bool audit = false) {
        Open(
            [&](PlayerData& player) {
                // Set before `prepare` runs, so a test can still put the player back into the
                // tutorial.
                player.InGuide = false;
                if (prepare) {
                    prepare(player);
                }
                // The mode is set at each opening, also to false, so that audit mode from an
                // earlier opening does not carry over.
                SDKManager::Instance()->SetInAudit(audit);
            },
            false);
    }
    // The text of a label of the scene.
    std::string TextAt(std::string_view path) const {
        return Find(path).GetComponent<engine::Text>()->text;
    }
    // The window shown ("" for none).
    static std::string Shown() {
        // CurrentUI is null while no window shows. The empty name lets a test compare for that
        // case like for the others.
        const UIBase* shown = UIManager::Instance()->CurrentUI();
        return shown ? shown->Object().Name() : std::string();
    }
    // Taps an entry of the activities drawer, opening the drawer first.
    void TapEntry(std::string_view name) const {
        // The toggle is tapped only while the panel is hidden, so a drawer opened by an earlier
        // call is left as it is.
        if (!Find("Main/MainPage/Drawer/Panel").ActiveSelf()) {
            Tap(Find("Main/MainPage/Drawer/Toggle"));
        }
        Tap(Find("Main/MainPage/Drawer/Panel/" + std::string(name)));
    }
};

// Enemies on the field and the pressure text they give with a cap of 100.
struct PressureCase {
    int enemies;       // enemies on the field
    const char* text;  // the text shown
};

// Runs the same field with different numbers of enemies, using the helpers of MainScreenTest.
class EnemyPressureTest : public MainScreenTest,
                          public testing::WithParamInterface<PressureCase> {};

}  // namespace

TEST_P(EnemyPressureTest, TheTextFollowsTheRoomLeftOnTheField) {
    // The cap, the short delay and the level's enemy count are set before the scene opens, so the
    // battle starts with them.
    SetTuning({{"TotalEnemy", "100"}, {"enemyDelaySeconds", "0.02"}});
    SetLevels({Row(1, 1, 1, GetParam().enemies)});
    OpenScreen([](PlayerData& player) { player.GameLevel = 1; });
    ASSERT_TRUE(RunUntil([] { return Battle().GetTotalEnemy() == GetParam().enemies; }, 20));
    // The count can be reached before the label has been refreshed, so a few more frames run
    // before the text is read.
    Seconds(0.1);
    EXPECT_EQ(TextAt("Main/MainPage/StageGameObject/EnemyNum"), GetParam().text);
}

// With the cap at 100, 40 enemies give the plain text, 50 the text for a crowded field and 90 the
// warning of danger. The cases do not fix where between these numbers the wording changes.
INSTANTIATE_TEST_SUITE_P(Field, EnemyPressureTest,
                         testing::Values(PressureCase{40, "敌人 40/100"},
                                         PressureCase{50, "敌人较多 50/100"},
                                         PressureCase{90, "危险！敌人 90/100"}));

TEST_F(MainScreenTest, TheTankFillsWithTheEnergy) {
    struct Case {
        int energy;     // the player's energy (the cap is 40)
        float surface;  // local height of the water surface
        float fill;     // the water's fill
    };
    // The fill is energy divided by 40 and the surface rises from -100 to 0 with it: 20 gives
    // 20/40 = 0.5 and a height of -50. Energy above the cap, such as 60, gives a fill of 1.5, but
    // the surface stops at 0.
    for (const Case c :
         {Case{0, -100, 0}, Case{40, 0, 1}, Case{20, -50, 0.5f}, Case{60, 0, 1.5f}}) {
        SCOPED_TRACE(c.energy);
        // The screen is opened anew for each case, so no case starts from the water level of the
        // one before.
        OpenScreen([&](PlayerData& player) { player.Energy = c.energy; });
        // The tank is read after 0.7 seconds of frames, so the checks are about the level it
        // settles at and not about its first frame.
        Seconds(0.7);
        EXPECT_FLOAT_EQ(Find("Main/Package/Energy/Tank/Water").Transform().LocalPosition().y,
                        c.surface);
        EXPECT_FLOAT_EQ(
            Find("Main/Package/Energy/Tank/Level").GetComponent<engine::Image>()->fillAmount,
            c.fill);
        EXPECT_EQ(TextAt("Main/Package/Energy/Count"), std::to_string(c.energy) + "/40");
    }
}

TEST_F(MainScreenTest, CountersShowTheRecord) {
    OpenScreen([](PlayerData& player) {
        player.Money = 12345;
        player.PlayerLevel = 7;
        // Level 11 is shown as chapter 3, stage 1, so the first two chapters hold ten levels
        // together.
        player.GameLevel = 11;
        // The badge counts the packets and does not add them up: two entries of 100 and 200 show
        // as 2.
        player.BossRedPocketList = {100, 200};
    });
    Seconds(0.2);
    EXPECT_EQ(TextAt("Main/MainPage/Bg/Money"), "12345");
    EXPECT_EQ(TextAt("Main/MainPage/HeadBtn/Level"), "Lv.7");
    EXPECT_EQ(TextAt("Main/MainPage/StageGameObject/Stage"), "第3章 第1关");
    EXPECT_EQ(TextAt("Main/MainPage/BossRedPocketBtn/BossRedPocketBg/BossNum"), "2");
    EXPECT_TRUE(Find("Main/MainPage/BossRedPocketBtn/BossRedPocketBg").ActiveSelf());
    EXPECT_EQ(TextAt("Main/MainPage/Bg/RMB"), "0元") << "the dividend figure of the shared record";
}

TEST_F(MainScreenTest, RedDotsFollowTheRecords) {
    OpenScreen();
    Seconds(0.2);
    // The dots must be off for the plain record first. Otherwise a dot that is always on would
    // pass the checks after the edits.
    for (const char* dot : {"TaskBtn/TaskRed", "SevenGoalBtn/SevenRed", "PigBtn/PigRed",
                            "EveryDayWithDrawBtn/EveryDayDrawRed", "RouletteBtn/RouletteRed",
                            "LevelUpRewardBtn/LevelUpRewardRed"}) {
        EXPECT_FALSE(Find("Main/MainPage/Drawer/Panel/" + std::string(dot)).ActiveSelf()) << dot;
    }
    EXPECT_FALSE(Find("Main/MainPage/Drawer/Toggle/Dot").ActiveSelf());
    // The edits go straight into the live record and nothing is told to the screen, so a dot can
    // change only if the screen looks at the record again while its frames run.
    SevenGoalItemData goal;
    // The status is set before push_back, because the list stores a copy and a later change to
    // `goal` would not reach it.
    goal.Status = 1;
    Player().SevenGoalDatas.Goals.push_back(goal);
    WithDrawVideoData video;
    video.Progress = 1.0f;
    Player().WithDrawVideoDataList.push_back(video);
    // Together with the pig level this is the state in which the pig's dot must show.
    Player().AdConut = 100;
    Player().PigLevel = 1;
    Player().PlayerLevel = 2;  // level 2 carries a reward
    Seconds(0.1);
    for (const char* dot :
         {"SevenGoalBtn/SevenRed", "PigBtn/PigRed", "EveryDayWithDrawBtn/EveryDayDrawRed",
          "LevelUpRewardBtn/LevelUpRewardRed"}) {
        EXPECT_TRUE(Find("Main/MainPage/Drawer/Panel/" + std::string(dot)).ActiveSelf()) << dot;
    }
    EXPECT_TRUE(Find("Main/MainPage/Drawer/Toggle/Dot").ActiveSelf())
        << "the drawer's button shows that an entry inside has a dot";
    // The progress stays at 1, so the finished mark alone has to put the dot out.
    Player().WithDrawVideoDataList.back().Finished = true;
    Seconds(0.1);
    EXPECT_FALSE(
        Find("Main/MainPage/Drawer/Panel/EveryDayWithDrawBtn/EveryDayDrawRed").ActiveSelf());
}

TEST_F(MainScreenTest, EntriesOpenTheirWindowsByName) {
    OpenScreen();
    struct Case {
        const char* entry;   // the entry tapped
        const char* window;  // the window asked for
        bool exists;         // the scene has that window
    };
    for (const Case c :
         {Case{"TaskBtn", "ui_task", false}, Case{"RouletteBtn", "ui_luckdraw", false},
          Case{"WinPhoneBtn", "ui_winPhone", false}, Case{"PigBtn", "ui_pig", true},
          Case{"LevelUpRewardBtn", "ui_levelupreward", true},
          Case{"HandBookBtn", "ui_handbook", true},
          Case{"EveryDayWithDrawBtn", "ui_withDrawVideo", false},
          Case{"SevenGoalBtn", "ui_sevengoal", false}}) {
        // Cleared before each tap, so an error found afterwards belongs to this entry and not to
        // an earlier one.
        log->Clear();
        TapEntry(c.entry);
        // An entry whose window is in the scene must show it. For the others the logged error is
        // the proof that the right name was asked for.
        if (c.exists) {
            EXPECT_EQ(Shown(), c.window) << c.entry;
            // Closed before the next round, so the next entry is tapped with no window open and
            // Shown cannot report this one again.
            UIManager::Instance()->CloseUI();
        } else {
            EXPECT_TRUE(
                log->Contains(engine::LogLevel::Error, std::string("ui not exist : ") + c.window))
                << c.entry;
        }
    }
    log->Clear();
    // This button and the boss packet button lie outside the drawer, so they are tapped directly.
    Tap(Find("Main/MainPage/WithDrawObj/WithdrawBtn"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ui not exist : ui_withdraw"));
    Tap(Find("Main/MainPage/BossRedPocketBtn"));
    EXPECT_EQ(Shown(), "") << "no boss red packet pending: a tip, no window";
    // The packet is added to the live record while the screen is open, and the same button must
    // now open the window.
    Player().BossRedPocketList = {120};
    Tap(Find("Main/MainPage/BossRedPocketBtn"));
    EXPECT_EQ(Shown(), "ui_getbossmoney");
}

TEST_F(MainScreenTest, AuditModeHidesCashAndCountsTheOnlineRewardDown) {
    // The first row falls due at 300 seconds of online time and has the id 1. These are the
    // numbers the checks below rely on.
    const std::vector<OnlineRewardConfig> rows{{1, 300, 1, 200}, {2, 600, 2, 5}};
    // The table is replaced before the screen opens, so the countdown works with these rows from
    // its first frame.
    TableManager::RefreshTbl("OnlineReward", engine::Json(rows).dump());
    OpenScreen([](PlayerData& player) { player.Money = 777; }, true);
    Seconds(0.2);
    EXPECT_FALSE(Find("Main/MainPage/BossRedPocketBtn").ActiveSelf());
    EXPECT_FALSE(Find("Main/MainPage/WithDrawObj").ActiveSelf());
    EXPECT_FALSE(Find("Main/MainPage/Drawer/Panel/WinPhoneBtn").ActiveSelf());
    EXPECT_TRUE(Find("Main/MainPage/Drawer/Panel/OnlineRewardBtn").ActiveSelf());
    EXPECT_TRUE(Find("Main/MainPage/Drawer/Panel/PaiQainBtn").ActiveSelf());
    // In audit mode this label shows the player's money as a bare number, where it otherwise shows
    // a yuan figure.
    EXPECT_EQ(TextAt("Main/MainPage/Bg/RMB"), "777");
    Player().OnlineRewardData.OnlineTime = 100;
    Seconds(0.1);
    // The online time runs on with the frames: after 0.1 seconds it is a little over 100, which
    // leaves just under 200 of the 300 seconds. The part second is cut off, so the label reads
    // 03:19 and not 03:20.
    EXPECT_EQ(TextAt("Main/MainPage/Drawer/Panel/OnlineRewardBtn/LeaveTime"), "03:19");
    TapEntry("OnlineRewardBtn");
    EXPECT_EQ(Shown(), "") << "not due yet";
    Player().OnlineRewardData.OnlineTime = 300;
    Seconds(0.1);
    EXPECT_TRUE(Find("Main/MainPage/Drawer/Panel/OnlineRewardBtn/CanReward").ActiveSelf());
    TapEntry("OnlineRewardBtn");
    ASSERT_EQ(Shown(), "ui_getAuditMoney");
    UIManager::Instance()->CloseUI();
    EXPECT_EQ(Player().OnlineRewardData.RewardedId, 0) << "closing the offer loses nothing";
    // Compared with "at least", because the online time goes on growing while the window is open.
    EXPECT_GE(Player().OnlineRewardData.OnlineTime, 300);
    TapEntry("OnlineRewardBtn");
    ASSERT_EQ(Shown(), "ui_getAuditMoney");
    Seconds(3);
    Tap(Find("UI/ui_getAuditMoney/Panel/GetBtn"));
    // Claiming moves the rewarded id to row 1 and starts the online time over. The time is checked
    // to be under 1 and not equal to 0, since frames may have run since the claim.
    EXPECT_EQ(Player().OnlineRewardData.RewardedId, 1);
    EXPECT_LT(Player().OnlineRewardData.OnlineTime, 1);
    // Reads the saved record and not the live one, so a claim that is never saved fails here.
    EXPECT_EQ(Stored().OnlineRewardData.RewardedId, 1);
    log->Clear();
    UIManager::Instance()->CloseUI();
    // Outside audit mode a tap on this button logs that ui_withdraw does not exist. Here the log
    // must stay without it, so the window was not even asked for.
    Tap(Find("Main/MainPage/WithDrawObj/WithdrawBtn"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "ui_withdraw"));
}

TEST_F(MainScreenTest, TheFloatingRedPacketLaunchesWhenDueAndPaysThroughTheMoneyOffer) {
    // One packet may fly after 30 seconds, and two on one day.
    SetTuning({{"FlyRedPocketCD", "30"}, {"FlyRedPocketDailyCount", "2"}});
    OpenScreen([](PlayerData& player) { player.FlyRedPocketTime = 10; });
    // Taken after OpenScreen, because the packet is reached through the opened screen's MainPage
    // instance.
    flyReward& packet = *MainPage::Instance()->FlyReward;
    // The time starts at 10, so one second of frames leaves it far below 30.
    Seconds(1);
    EXPECT_EQ(packet.CurrentType(), flyReward::state::end) << "not due before the cool-down";
    Player().FlyRedPocketTime = 31;
    Seconds(0.2);
    ASSERT_NE(packet.CurrentType(), flyReward::state::end);
    MainPage::Instance()->FlyButton->Press();
    // A single frame after the press must be enough to end the flight, count the packet, save the
    // record and open the offer.
    Seconds(kFrame);
    EXPECT_EQ(packet.CurrentType(), flyReward::state::end);
    EXPECT_EQ(Player().FlyRedPocketDailyCount, 1);
    EXPECT_EQ(Stored().FlyRedPocketDailyCount, 1);
    EXPECT_EQ(Shown(), "ui_getmoney");
    UIManager::Instance()->CloseUI();
    Player().FlyRedPocketDailyCount = 2;
    // A time of 100 is well past the cool-down of 30, so only the daily count of 2 can hold the
    // packet back.
    Player().FlyRedPocketTime = 100;
    Seconds(0.5);
    EXPECT_EQ(packet.CurrentType(), flyReward::state::end) << "the day's packets are used up";
}

// Opens the screen for three records in turn: a returning player who has not signed in, one who
// has, and a new player. The window must show for the first alone.
TEST_F(MainScreenTest, AReturningPlayerWhoHasNotSignedInIsAskedOnce) {
    OpenScreen([](PlayerData& player) { player.IsNewPlayer = false; });
    Seconds(1);
    EXPECT_EQ(Shown(), "ui_sign");
    EXPECT_TRUE(Find("Main/MainPage/Drawer/SignBtn/SignTask").ActiveSelf());
    UIManager::Instance()->CloseUI();
    Seconds(1);
    EXPECT_EQ(Shown(), "") << "the sign-in window is asked for once, not every time none shows";
    OpenScreen([](PlayerData& player) {
        player.IsNewPlayer = false;
        // The listed day has to be the current day of the tests' clock. With another day the
        // player would count as not signed in and the window would show.
        player.SignData.SignTimeList = {"2026-03-10"};
    });
    Seconds(1);
    EXPECT_EQ(Shown(), "") << "signed in today";
    EXPECT_FALSE(Find("Main/MainPage/Drawer/SignBtn/SignTask").ActiveSelf());
    OpenScreen([](PlayerData& player) { player.IsNewPlayer = true; });
    Seconds(1);
    EXPECT_EQ(Shown(), "") << "a new player is not asked";
}

TEST_F(MainScreenTest, TheSignInDotShowsASignInToDoOrAMilestoneDueOutsideAuditMode) {
    // Looks the dot up at each call, so it gives the state at that moment.
    const auto dot = [this] { return Find("Main/MainPage/Drawer/SignBtn/SignTask").ActiveSelf(); };
    // Signed in today, five minutes played: the shipped table's first milestone is due.
    OpenScreen([](PlayerData& player) {
        player.SignData.SignTimeList = {"2026-03-10"};
        player.SignData.OnlineTime = 5 * 60;
    });
    Seconds(0.2);
    EXPECT_TRUE(dot());
    // Taken milestones are listed by their minutes, so 5 stands for the one reached after 5 * 60 =
    // 300 seconds.
    Player().SignData.OnlineRewardGet = {5};
    Seconds(0.2);
    EXPECT_FALSE(dot()) << "the milestone was taken and the next needs 15 minutes";
    // Makes the milestone due again before audit mode is switched on. Without this the dot would
    // be off anyway and the next check would prove nothing.
    Player().SignData.OnlineRewardGet.clear();
    SDKManager::Instance()->SetInAudit(true);
    Seconds(0.2);
    EXPECT_FALSE(dot()) << "audit mode shows the sign-in alone";
    // With no sign-in on record the dot must return although audit mode is still on.
    Player().SignData.SignTimeList.clear();
    Seconds(0.2);
    EXPECT_TRUE(dot());
    Tap(Find("Main/MainPage/Drawer/SignBtn"));
    EXPECT_EQ(Shown(), "ui_sign");
}

}  // namespace zeph::test
