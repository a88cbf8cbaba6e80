// The main screen on the shipped main scene: the enemy pressure, the energy tank, the red dots
// against the player record, the entry buttons, the audit layout with its online-time reward and
// the floating red packet, and the stage text and the signs of a won or lost level.
#include "battle/BattleScene.h"

#include "battle/BattleManager.h"
#include "battle/flyReward.h"
#include "config/TableManager.h"
#include "config/tables/OnlineRewardTbl.h"
#include "engine/input/EventSystem.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "grid/PackageItem.h"
#include "host/SDKManager.h"
#include "mainscreen/EntryDrawer.h"
#include "mainscreen/MainPage.h"
#include "player/OnlineRewardData.h"
#include "player/PlayerData.h"
#include "player/RouletteData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalItemData.h"
#include "player/SignData.h"
#include "player/WinPhoneData.h"
#include "player/WithDrawVideoData.h"
#include "tests/support/CaseName.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zeph::test {

namespace {

// Adds to the battle scene what the tests of the main screen share: opening it for a given record
// and mode, reading labels, naming the open window and tapping drawer entries. Tests change the
// record through Player() while the screen runs and let some time pass before they look.
class MainScreenTest : public BattleScene {
protected:
    // Opens the scene for a player past the tutorial; `prepare` edits the record first, and
    // `audit` puts the game in audit mode before the screen's first frame.
    void OpenScreen(const std::function<void(PlayerData&)>& prepare = {}, bool audit = false) {
        Open(
            [&](PlayerData& player) {
                // Set before prepare runs, so a test can still put the player back into the
                // tutorial.
                player.InGuide = false;
                if (prepare) {
                    prepare(player);
                }
                // Done inside the callback, where the bridge must already exist, and done for both
                // values, so a screen opened without audit mode does not depend on an earlier one.
                SDKManager::Instance()->SetInAudit(audit);
            },
            false);
    }
    // The text of a label of the scene.
    std::string TextAt(std::string_view path) const {
        // The object at the path must carry a Text, because its pointer is used without a check.
        return Find(path).GetComponent<engine::Text>()->text;
    }
    // The window shown ("" for none).
    static std::string Shown() {
        // CurrentUI() is null when no window is open; the empty string lets tests compare both
        // cases in the same way.
        const UIBase* shown = UIManager::Instance()->CurrentUI();
        return shown ? shown->Object().Name() : std::string();
    }
    // Taps an entry of the activities drawer, opening the drawer first.
    void TapEntry(std::string_view name) const {
        // The toggle is tapped only while the panel is hidden, so the helper works whether or not
        // an earlier entry left the drawer open.
        if (!Find("Main/MainPage/Drawer/Panel").ActiveSelf()) {
            Tap(Find("Main/MainPage/Drawer/Toggle"));
        }
        Tap(Find("Main/MainPage/Drawer/Panel/" + std::string(name)));
    }
};

// Enemies on the field and the pressure text they give with a cap of 100.
struct PressureCase {
    const char* name;  // the case's test name
    int enemies;       // enemies on the field
    const char* text;  // the text shown
};

class EnemyPressureTest : public MainScreenTest,
                          public testing::WithParamInterface<PressureCase> {};

}  // namespace

// The level holds exactly the case's number of enemies, coming 0.02 seconds apart: 90 of them need
// about 1.8 seconds, well within the 20 allowed. The count is waited for first, as the text
// depends on it.
TEST_P(EnemyPressureTest, TheTextFollowsTheRoomLeftOnTheField) {
    SetTuning({{"TotalEnemy", "100"}, {"enemyDelaySeconds", "0.02"}});
    SetLevels({Row(1, 1, 1, GetParam().enemies)});
    OpenScreen([](PlayerData& player) { player.GameLevel = 1; });
    ASSERT_TRUE(RunUntil([] { return Battle().GetTotalEnemy() == GetParam().enemies; }, 20));
    // Gives the screen a few frames to write the new count into the label.
    Seconds(0.1);
    EXPECT_EQ(TextAt("Main/MainPage/StageGameObject/EnemyNum"), GetParam().text);
}

// One point for each wording: 40, 50 and 90 enemies leave room for 60, 50 and 10. The value at
// which Few turns into Many is not pinned down, beyond lying above 40 and not above 50.
INSTANTIATE_TEST_SUITE_P(Field, EnemyPressureTest,
                         testing::Values(PressureCase{"Few", 40, "敌人 40/100"},
                                         PressureCase{"Many", 50, "敌人较多 50/100"},
                                         PressureCase{"Dangerous", 90, "危险！敌人 90/100"}),
                         test::CaseName{});

// With a cap of 40 the fill is energy / 40, so 20 gives 0.5 and 60 gives 1.5, beyond a full tank.
// The surface rises from -100 to 0 in the same proportion, 20 giving -50, but stops at 0: at 60 it
// stands where it does at 40.
TEST_F(MainScreenTest, TheTankFillsWithTheEnergy) {
    struct Case {
        int energy;     // the player's energy (the cap is 40)
        float surface;  // local height of the water surface
        float fill;     // the water's fill
    };
    for (const Case c :
         {Case{0, -100, 0}, Case{40, 0, 1}, Case{20, -50, 0.5f}, Case{60, 0, 1.5f}}) {
        SCOPED_TRACE(c.energy);
        OpenScreen([&](PlayerData& player) { player.Energy = c.energy; });
        // The comparisons below are for the final values, so the water gets time to come to rest.
        Seconds(0.7);
        EXPECT_FLOAT_EQ(Find("Main/Package/Energy/Tank/Water").Transform().LocalPosition().y,
                        c.surface);
        EXPECT_FLOAT_EQ(
            Find("Main/Package/Energy/Tank/Level").GetComponent<engine::Image>()->fillAmount,
            c.fill);
        EXPECT_EQ(TextAt("Main/Package/Energy/Count"), std::to_string(c.energy) + "/40");
    }
}

// The stage text counts five levels to a chapter: level 11 gives (11 - 1) / 5 + 1 = 3 and (11 - 1)
// % 5 + 1 = 1, chapter 3, level 1. The badge shows how many boss red packets are pending, not
// their amounts.
TEST_F(MainScreenTest, CountersShowTheRecord) {
    OpenScreen([](PlayerData& player) {
        player.Money = 12345;
        player.PlayerLevel = 7;
        player.GameLevel = 11;
        player.BossRedPocketList = {100, 200};
    });
    Seconds(0.2);
    EXPECT_EQ(TextAt("Main/MainPage/Money"), "12345");
    EXPECT_EQ(TextAt("Main/MainPage/HeadBtn/Level"), "Lv.7");
    EXPECT_EQ(TextAt("Main/MainPage/StageGameObject/Stage"), "第3章 第1关");
    EXPECT_EQ(TextAt("Main/MainPage/BossRedPocketBtn/BossRedPocketBg/BossNum"), "2");
    EXPECT_TRUE(Find("Main/MainPage/BossRedPocketBtn/BossRedPocketBg").ActiveSelf());
    EXPECT_EQ(TextAt("Main/MainPage/RMB"), "0元") << "the dividend figure of the shared record";
}

// First shows every listed dot dark, then gives six entries a reason at once and expects their
// dots lit. The records change while the screen is open, so the dots must follow the data and not
// just the state at opening.
TEST_F(MainScreenTest, RedDotsFollowTheRecords) {
    OpenScreen([](PlayerData& player) {
        // The period's draws are used up (the new record counts from this period), the
        // turntable's sign-in made today and every turn spent.
        player.RouletteData->TodayCount = 5;
        player.WinPhoneData->LastSignTime = engine::Clock::FormatDateTime(engine::Clock::Now());
        player.WinPhoneTurnCount = 0;
    });
    Seconds(0.2);
    for (const char* dot : {"TaskBtn/TaskRed", "SevenGoalBtn/SevenRed", "PigBtn/PigRed",
                            "EveryDayWithDrawBtn/EveryDayDrawRed", "RouletteBtn/RouletteRed",
                            "LevelUpRewardBtn/LevelUpRewardRed", "WinPhoneBtn/WinPhoneRed"}) {
        EXPECT_FALSE(Find("Main/MainPage/Drawer/Panel/" + std::string(dot)).ActiveSelf()) << dot;
    }
    // The dot on the toggle sums up the entries: dark while the dots inside are dark.
    EXPECT_FALSE(Find("Main/MainPage/Drawer/Toggle/Dot").ActiveSelf());
    // Reasons used here: a goal with status 1, a video bar filled to 1.0, 100 advertisements
    // counted for a level 1 piggy bank, one of the five draws left, and turns left on the
    // turntable. The task entry gets none, so it is missing from the second list.
    SevenGoalItemData goal;
    goal.Status = 1;
    Player().SevenGoalDatas->Goals.push_back(goal);
    WithDrawVideoData video;
    video.Progress = 1.0f;
    Player().WithDrawVideoDataList.push_back(video);
    Player().AdConut = 100;
    Player().PigLevel = 1;
    Player().PlayerLevel = 2;  // level 2 carries a reward
    Player().RouletteData->TodayCount = 4;
    Player().WinPhoneTurnCount = 4;
    Seconds(0.1);
    for (const char* dot :
         {"SevenGoalBtn/SevenRed", "PigBtn/PigRed", "EveryDayWithDrawBtn/EveryDayDrawRed",
          "LevelUpRewardBtn/LevelUpRewardRed", "RouletteBtn/RouletteRed",
          "WinPhoneBtn/WinPhoneRed"}) {
        EXPECT_TRUE(Find("Main/MainPage/Drawer/Panel/" + std::string(dot)).ActiveSelf()) << dot;
    }
    EXPECT_TRUE(Find("Main/MainPage/Drawer/Toggle/Dot").ActiveSelf())
        << "the drawer's button shows that an entry inside has a dot";
    // The bar is still full, but a finished entry has nothing left to collect, so its dot must go
    // out.
    Player().WithDrawVideoDataList.back().Finished = true;
    Seconds(0.1);
    EXPECT_FALSE(
        Find("Main/MainPage/Drawer/Panel/EveryDayWithDrawBtn/EveryDayDrawRed").ActiveSelf());
}

TEST_F(MainScreenTest, EntriesOpenTheirWindowsByName) {
    OpenScreen();
    struct Case {
        const char* entry;   // the entry tapped
        const char* window;  // the window it opens
    };
    for (const Case c :
         {Case{"TaskBtn", "ui_task"}, Case{"RouletteBtn", "ui_luckdraw"},
          Case{"WinPhoneBtn", "ui_winPhone"}, Case{"PigBtn", "ui_pig"},
          Case{"LevelUpRewardBtn", "ui_levelupreward"}, Case{"HandBookBtn", "ui_handbook"},
          Case{"EveryDayWithDrawBtn", "ui_withDrawVideo"}, Case{"SevenGoalBtn", "ui_sevengoal"}}) {
        // Every window is closed again before the next tap, so each name read belongs to the entry
        // just tapped.
        TapEntry(c.entry);
        EXPECT_EQ(Shown(), c.window) << c.entry;
        UIManager::Instance()->CloseUI();
    }
    log->Clear();
    Tap(Find("Main/MainPage/WithDrawObj/WithdrawBtn"));
    EXPECT_EQ(Shown(), "ui_withdraw");
    UIManager::Instance()->CloseUI();
    Tap(Find("Main/MainPage/BossRedPocketBtn"));
    EXPECT_EQ(Shown(), "") << "no boss red packet pending: a tip, no window";
    // A single pending amount is enough for the same button to open its window.
    Player().BossRedPocketList = {120};
    Tap(Find("Main/MainPage/BossRedPocketBtn"));
    EXPECT_EQ(Shown(), "ui_getbossmoney");
}

// The ways out of the open drawer.
enum class DrawerExit { CloseButton, TapBesideOverABag, Back };

class DrawerExitTest : public MainScreenTest, public testing::WithParamInterface<DrawerExit> {};

// Puts a bag under the open drawer and leaves the drawer in each of three ways. The touch or back
// action that closes it must do nothing else: no window opens and the bag stays in its cell.
TEST_P(DrawerExitTest, TheOpenDrawerClosesAndKeepsTheTouchFromTheGrid) {
    OpenScreen();
    Place(0, ItemType::Bag);
    Seconds(0.2);
    Tap(Find("Main/MainPage/Drawer/Toggle"));
    ASSERT_TRUE(Find("Main/MainPage/Drawer/Panel").ActiveSelf());
    engine::EventSystem& events = game->Events();
    const engine::GameObject& shade = Find("Main/MainPage/Drawer/Shade");
    // Compares object addresses: the topmost thing hit at the bag's own screen point must be this
    // very shade.
    EXPECT_EQ(events.RaycastTop(events.ScreenPointOf(Cell(0).Object())), &shade)
        << "the grid lies under the shade";
    switch (GetParam()) {
        case DrawerExit::CloseButton:
            Tap(Find("Main/MainPage/Drawer/Panel/CloseBtn"));
            break;
        case DrawerExit::TapBesideOverABag:
            // Aims at the bag itself; without the shade this tap would reach the grid.
            Tap(Cell(0).Object());
            break;
        case DrawerExit::Back:
            // The back action needs a frame to run before its result can be read.
            events.Back();
            game->Step(kFrame);
            break;
    }
    EXPECT_FALSE(Find("Main/MainPage/Drawer/Panel").ActiveSelf());
    EXPECT_FALSE(shade.ActiveSelf());
    EXPECT_EQ(Shown(), "") << "neither the bag's offer nor the quit question opens";
    EXPECT_EQ(Cell(0).CurrentType, ItemType::Bag);
    // With the drawer closed the back action asks whether to quit.
    events.Back();
    // The same action that closed the drawer now reaches the quit question, which shows that the
    // drawer takes Back only while it is open.
    game->Step(kFrame);
    EXPECT_EQ(Shown(), "ui_quit");
}

INSTANTIATE_TEST_SUITE_P(Exits, DrawerExitTest,
                         testing::Values(DrawerExit::CloseButton, DrawerExit::TapBesideOverABag,
                                         DrawerExit::Back),
                         [](const testing::TestParamInfo<DrawerExit>& exit) -> std::string {
                             // GoogleTest needs a unique name of letters and digits for each case.
                             // The return after the switch covers a value outside the enum, which
                             // the language permits.
                             switch (exit.param) {
                                 case DrawerExit::CloseButton:
                                     return "CloseButton";
                                 case DrawerExit::TapBesideOverABag:
                                     return "TapBesideOverABag";
                                 case DrawerExit::Back:
                                     return "Back";
                             }
                             return "Unknown";
                         });

// The parameter is the audit flag.
class DrawerLayoutTest : public MainScreenTest, public testing::WithParamInterface<bool> {};

TEST_P(DrawerLayoutTest, TheEntriesShownFillTheSlotsInOrderWithoutGaps) {
    const bool audit = GetParam();
    OpenScreen({}, audit);
    Seconds(0.2);
    Tap(Find("Main/MainPage/Drawer/Toggle"));
    Seconds(0.1);
    EXPECT_EQ(Find("Main/MainPage/Drawer/Panel/PigBtn").ActiveSelf(), !audit)
        << "the piggy bank is not offered in audit mode";
    // Counts the entries shown, not their position in Entries: a hidden entry takes no slot, so
    // the next one shown must move up into its place.
    int slot = 0;
    for (const engine::GameObject* entry :
         Find("Main/MainPage/Drawer").GetComponent<EntryDrawer>()->Entries) {
        if (!entry->ActiveSelf()) {
            continue;
        }
        // The remainder gives the column and the whole division the row. Slot 0 lies at
        // kFirstSlot; the slot numbered kColumns starts the second row, back at the first x and
        // one kStep.y further on.
        const engine::Vec2 expected{
            EntryDrawer::kFirstSlot.x + EntryDrawer::kStep.x * (slot % EntryDrawer::kColumns),
            EntryDrawer::kFirstSlot.y + EntryDrawer::kStep.y * (slot / EntryDrawer::kColumns)};
        EXPECT_EQ(entry->Transform().anchoredPosition, expected) << entry->Name();
        ++slot;
    }
    // Audit mode hides the piggy bank and the cash activities; the online-time reward stands in
    // the top band, not in the drawer.
    EXPECT_GE(slot, 5);
}

// testing::Bool() runs the layout once in normal and once in audit mode.
INSTANTIATE_TEST_SUITE_P(Modes, DrawerLayoutTest, testing::Bool(), test::AuditName);

// Follows one online-time reward through its life: counting down, due, offered and closed, offered
// again and taken.
TEST_F(MainScreenTest, AuditModeHidesCashAndCountsTheOnlineRewardDown) {
    const std::vector<OnlineRewardConfig> rows{{1, 300, 1, 200}, {2, 600, 2, 5}};
    // The table is replaced before the screen opens, so the countdown uses these two rows: the
    // first is due after 300 seconds.
    TableManager::RefreshTbl("OnlineReward", engine::Json(rows).dump());
    OpenScreen([](PlayerData& player) { player.Money = 777; }, true);
    Seconds(0.2);
    EXPECT_FALSE(Find("Main/MainPage/BossRedPocketBtn").ActiveSelf());
    EXPECT_FALSE(Find("Main/MainPage/WithDrawObj").ActiveSelf());
    EXPECT_FALSE(Find("Main/MainPage/Drawer/Panel/WinPhoneBtn").ActiveSelf());
    EXPECT_TRUE(Find("Main/MainPage/OnlineRewardBtn").ActiveSelf());
    EXPECT_TRUE(Find("Main/MainPage/Drawer/Panel/PaiQainBtn").ActiveSelf());
    // In audit mode this label receives the player's money, 777, instead of the dividend figure.
    EXPECT_EQ(TextAt("Main/MainPage/RMB"), "777");
    // 300 - 100 leaves 200 seconds, and the tenth of a second that passes makes it just under
    // that. Cut to whole seconds this is 199, shown as 03:19.
    Player().OnlineRewardData->OnlineTime = 100;
    Seconds(0.1);
    EXPECT_EQ(TextAt("Main/MainPage/OnlineRewardBtn/LeaveTime"), "03:19");
    Tap(Find("Main/MainPage/OnlineRewardBtn"));
    EXPECT_EQ(Shown(), "") << "not due yet";
    Player().OnlineRewardData->OnlineTime = 300;
    Seconds(0.1);
    // The mark appears as soon as the time reaches the row's 300 seconds, and the same tap that
    // did nothing before now opens the offer.
    EXPECT_TRUE(Find("Main/MainPage/OnlineRewardBtn/CanReward").ActiveSelf());
    Tap(Find("Main/MainPage/OnlineRewardBtn"));
    ASSERT_EQ(Shown(), "ui_getAuditMoney");
    UIManager::Instance()->CloseUI();
    EXPECT_EQ(Player().OnlineRewardData->RewardedId, 0) << "closing the offer loses nothing";
    EXPECT_GE(Player().OnlineRewardData->OnlineTime, 300);
    Tap(Find("Main/MainPage/OnlineRewardBtn"));
    ASSERT_EQ(Shown(), "ui_getAuditMoney");
    Seconds(3);
    Tap(Find("UI/ui_getAuditMoney/Panel/GetBtn"));
    // Taking the reward records row 1, starts the online time again from about 0 for the next row,
    // and saves the record at once, as the stored copy shows.
    EXPECT_EQ(Player().OnlineRewardData->RewardedId, 1);
    EXPECT_LT(Player().OnlineRewardData->OnlineTime, 1);
    EXPECT_EQ(Stored().OnlineRewardData->RewardedId, 1);
    // Cleared so that the check below sees only what the tap on the withdrawal button logs. That
    // button lies under the hidden WithDrawObj, and tapping it must not end in a failed attempt to
    // open ui_withdraw.
    log->Clear();
    UIManager::Instance()->CloseUI();
    Tap(Find("Main/MainPage/WithDrawObj/WithdrawBtn"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "ui_withdraw"));
}

// The top band as the player sees it with the drawer closed: which counters are drawn, all of
// them inside the screen, in either mode.
TEST_F(MainScreenTest, TheBandShowsTheCoinsStageAndCountdownInsideTheScreen) {
    const std::vector<OnlineRewardConfig> rows{{1, 300, 1, 200}};
    TableManager::RefreshTbl("OnlineReward", engine::Json(rows).dump());
    struct Case {
        bool audit;
        std::vector<std::string> shown;   // labels drawn with a text
        std::vector<std::string> hidden;  // labels not drawn
    };
    // The two modes differ in one pair of labels: normal mode draws the RMB figure and no
    // countdown, audit mode the reverse. RMB may hold a text in audit mode, but it must not be
    // drawn.
    const Case cases[] = {
        {false,
         {"Money", "RMB", "StageGameObject/Stage", "StageGameObject/EnemyNum"},
         {"OnlineRewardBtn/LeaveTime"}},
        {true,
         {"Money", "StageGameObject/Stage", "StageGameObject/EnemyNum",
          "OnlineRewardBtn/LeaveTime"},
         {"RMB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.audit ? "audit mode" : "normal mode");
        OpenScreen([](PlayerData& player) { player.Money = 4198; }, c.audit);
        Seconds(0.2);
        EXPECT_FALSE(Find("Main/MainPage/Drawer/Panel").ActiveSelf());
        for (const std::string& name : c.shown) {
            const engine::GameObject& label = Find("Main/MainPage/" + name);
            // ActiveInHierarchy also takes in the parents: a label that is active itself but lies
            // under a hidden object is not seen by the player.
            EXPECT_TRUE(label.ActiveInHierarchy()) << name;
            EXPECT_FALSE(TextAt("Main/MainPage/" + name).empty()) << name;
            // The screen is 720 by 1280. Checking the position alone would miss a label that
            // starts inside and runs over: x 700 with a width of 40 ends at 740 and fails.
            const engine::Rect at = label.Transform().CanvasRect();
            EXPECT_GE(at.x, 0) << name;
            EXPECT_GE(at.y, 0) << name;
            EXPECT_LE(at.x + at.w, 720) << name;
            EXPECT_LE(at.y + at.h, 1280) << name << " is cut by the screen's edge";
        }
        for (const std::string& name : c.hidden) {
            EXPECT_FALSE(Find("Main/MainPage/" + name).ActiveInHierarchy()) << name;
        }
        EXPECT_EQ(TextAt("Main/MainPage/Money"), "4198");
    }
}

// Sets a cool-down of 30 and two packets a day, then checks that a launch needs both: enough time
// passed and a packet left for the day.
TEST_F(MainScreenTest, TheFloatingRedPacketLaunchesWhenDueAndPaysThroughTheMoneyOffer) {
    SetTuning({{"FlyRedPocketCD", "30"}, {"FlyRedPocketDailyCount", "2"}});
    OpenScreen([](PlayerData& player) { player.FlyRedPocketTime = 10; });
    // The packet belongs to the page just opened, so the reference must not be kept across another
    // OpenScreen.
    flyReward& packet = *MainPage::Instance()->FlyReward;
    Seconds(1);
    EXPECT_EQ(packet.CurrentType(), flyReward::state::end) << "not due before the cool-down";
    // Moves the counter past the cool-down of 30 through the record, which saves the test from
    // waiting out the remaining time.
    Player().FlyRedPocketTime = 31;
    Seconds(0.2);
    ASSERT_NE(packet.CurrentType(), flyReward::state::end);
    // Pressed directly rather than tapped at a screen point, so it does not matter where the
    // packet is floating at that moment.
    MainPage::Instance()->FlyButton->Press();
    Seconds(kFrame);
    EXPECT_EQ(packet.CurrentType(), flyReward::state::end);
    // The packet counts as used, and is saved, when it is caught; the money offer is still open
    // and unanswered at this point.
    EXPECT_EQ(Player().FlyRedPocketDailyCount, 1);
    EXPECT_EQ(Stored().FlyRedPocketDailyCount, 1);
    EXPECT_EQ(Shown(), "ui_getmoney");
    UIManager::Instance()->CloseUI();
    // The time is far past the cool-down, so what holds the packet back now is the daily count,
    // which has reached its limit of 2.
    Player().FlyRedPocketDailyCount = 2;
    Player().FlyRedPocketTime = 100;
    Seconds(0.5);
    EXPECT_EQ(packet.CurrentType(), flyReward::state::end) << "the day's packets are used up";
}

// Opens the screen three times: not signed in, signed in today, and as a new player. Only the
// first may bring up the sign-in window, and only once.
TEST_F(MainScreenTest, AReturningPlayerWhoHasNotSignedInIsAskedOnce) {
    // The period's lucky draws are used up, so the one-time lucky draw does not follow.
    OpenScreen([](PlayerData& player) {
        player.IsNewPlayer = false;
        player.RouletteData->TodayCount = 5;
    });
    Seconds(1);
    EXPECT_EQ(Shown(), "ui_sign");
    // The entry keeps its dot for as long as the sign-in is still to be made, apart from the
    // window opened by itself.
    EXPECT_TRUE(Find("Main/MainPage/Drawer/SignBtn/SignTask").ActiveSelf());
    UIManager::Instance()->CloseUI();
    Seconds(1);
    EXPECT_EQ(Shown(), "") << "the sign-in window is asked for once, not every time none shows";
    OpenScreen([](PlayerData& player) {
        player.IsNewPlayer = false;
        // The date listed must be the day the scene's clock stands on, or the player would count
        // as not signed in.
        player.SignData->SignTimeList = {"2026-03-10"};
        player.RouletteData->TodayCount = 5;
    });
    Seconds(1);
    EXPECT_EQ(Shown(), "") << "signed in today";
    EXPECT_FALSE(Find("Main/MainPage/Drawer/SignBtn/SignTask").ActiveSelf());
    // This record has neither a sign-in nor used-up draws, so the new-player flag alone has to
    // keep both windows away.
    OpenScreen([](PlayerData& player) { player.IsNewPlayer = true; });
    Seconds(1);
    EXPECT_EQ(Shown(), "") << "a new player is not asked";
}

TEST_F(MainScreenTest, TheSignInDotShowsASignInToDoOrAMilestoneDueOutsideAuditMode) {
    const auto dot = [this] { return Find("Main/MainPage/Drawer/SignBtn/SignTask").ActiveSelf(); };
    // Signed in today, five minutes played: the shipped table's first milestone is due.
    OpenScreen([](PlayerData& player) {
        player.SignData->SignTimeList = {"2026-03-10"};
        // The record keeps seconds while the milestones are named in minutes: 5 * 60 reaches the
        // milestone 5, which is the value OnlineRewardGet lists once it was taken.
        player.SignData->OnlineTime = 5 * 60;
    });
    Seconds(0.2);
    EXPECT_TRUE(dot());
    Player().SignData->OnlineRewardGet = {5};
    Seconds(0.2);
    EXPECT_FALSE(dot()) << "the milestone was taken and the next needs 15 minutes";
    // Makes the milestone due again, so that audit mode is the one thing that can turn the dot off
    // below.
    Player().SignData->OnlineRewardGet.clear();
    SDKManager::Instance()->SetInAudit(true);
    Seconds(0.2);
    EXPECT_FALSE(dot()) << "audit mode shows the sign-in alone";
    // Still in audit mode, but with today's sign-in removed: the dot must return, since audit mode
    // leaves out the milestones and not the sign-in.
    Player().SignData->SignTimeList.clear();
    Seconds(0.2);
    EXPECT_TRUE(dot());
    Tap(Find("Main/MainPage/Drawer/SignBtn"));
    EXPECT_EQ(Shown(), "ui_sign");
}

TEST_F(MainScreenTest, AReturningPlayerSeesTheLuckyDrawOnceWhileDrawsAreLeft) {
    struct Case {
        const char* name;
        int used;     // draws made in this period
        bool newOne;  // a new player
        bool audit;   // audit mode
        bool opens;   // the lucky draw opens
    };
    // Each closed case breaks one condition: five draws used instead of two, a new player, or
    // audit mode. The last two have all their draws left, so the draw count cannot be what stops
    // them.
    for (const Case c :
         {Case{"draws left", 2, false, false, true}, Case{"used up", 5, false, false, false},
          Case{"new player", 0, true, false, false}, Case{"audit mode", 0, false, true, false}}) {
        SCOPED_TRACE(c.name);
        OpenScreen(
            [&c](PlayerData& player) {
                player.IsNewPlayer = c.newOne;
                // Already signed in, so the sign-in window does not come up in place of the lucky
                // draw.
                player.SignData->SignTimeList = {"2026-03-10"};
                player.RouletteData->TodayCount = c.used;
            },
            c.audit);
        Seconds(0.2);
        EXPECT_EQ(Shown(), c.opens ? "ui_luckdraw" : "");
        if (c.opens) {
            UIManager::Instance()->CloseUI();
            Seconds(1);
            EXPECT_EQ(Shown(), "") << "once per visit";
        }
        // The entry itself depends on audit mode alone: used-up draws or a new player leave it in
        // the drawer.
        EXPECT_EQ(Find("Main/MainPage/Drawer/Panel/RouletteBtn").ActiveSelf(), !c.audit);
    }
}

// A won level moves on by one: 5 becomes 6, chapter 2 level 1. A lost one falls back to the first
// level of its chapter: 8 to 6, and 14 to 11, chapter 3 level 1.
TEST_F(MainScreenTest, AWonOrLostLevelShowsItsSignAndTheNewStage) {
    struct Case {
        const char* name;
        std::int32_t level;  // the level played
        bool win;            // it is won (else lost)
        bool window;         // a window is open when it ends
        const char* before;  // the stage text while it is played
        const char* after;   // the stage text once it is over
    };
    const Case cases[] = {
        {"won", 5, true, false, "第1章 第5关", "第2章 第1关"},
        {"won under a window", 7, true, true, "第2章 第2关", "第2章 第3关"},
        {"lost", 8, false, false, "第2章 第3关", "第2章 第1关"},
        {"lost under a window", 14, false, true, "第3章 第4关", "第3章 第1关"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty level is won after half a second; three enemies at once lose the level.
        SetTuning({{"EnemyNextTime", "0.5"},
                   {"BossNextTime", "0.5"},
                   {"enemyDelaySeconds", "0"},
                   {"TotalEnemy", "2"}});
        // The row carries the table level that belongs to the level played, so the battle finds
        // it. With a cap of 2 and no delay between enemies, its three enemies lose the level; with
        // no rows there is nobody to fight and the level is won.
        SetLevels(c.win
                      ? std::vector<LevelConfig>{}
                      : std::vector<LevelConfig>{Row(BattleManager::TableLevel(c.level), 1, 1, 3)});
        OpenScreen([&c](PlayerData& player) {
            player.IsNewPlayer = true;  // no sign-in window opens by itself
            player.GameLevel = c.level;
            player.TopGameLevel = 100;
        });
        const LocalizationManager& texts = *LocalizationManager::Instance();
        const std::string signPath = c.win ? "Main/Battle/GameSuccessFx" : "Main/Battle/GameFailFx";
        const engine::GameObject& sign = Find(signPath);
        const engine::GameObject& otherSign =
            Find(c.win ? "Main/Battle/GameFailFx" : "Main/Battle/GameSuccessFx");
        // The window is opened before the level ends, because the way the result is told depends
        // on what is open at that moment.
        if (c.window) {
            UIManager::Instance()->ShowUI("ui_tipsView", {std::string("a window")});
        }
        EXPECT_EQ(TextAt("Main/MainPage/StageGameObject/Stage"), c.before);
        // The countdown to the next level marks the end of this one. The half-second wait of a won
        // level fits into the one second allowed.
        ASSERT_TRUE(RunUntil([] { return Battle().CountingDown(); }, 1));
        // Lets the page redraw, so that the labels show the new stage.
        Seconds(2 * kFrame);
        EXPECT_EQ(TextAt("Main/MainPage/StageGameObject/Stage"), c.after);
        EXPECT_TRUE(sign.ActiveSelf());
        EXPECT_FALSE(otherSign.ActiveSelf());
        EXPECT_EQ(TextAt(signPath + "/Label"),
                  texts.GetString(c.win ? "battle_win" : "battle_lose"));
        // A loss under an open window is told by the tip above the windows.
        const TipsView& tip = *TipsView::Instance();
        // Only the last case meets both conditions. A win under a window shows its sign without a
        // tip, and so does a loss with no window open.
        EXPECT_EQ(tip.Showing(), c.window && !c.win);
        if (tip.Showing()) {
            EXPECT_EQ(tip.TipsText->text, texts.GetString("battle_lose"));
        }
        // Two frames of the countdown have already passed, so waiting its full length again is
        // sure to reach the start of the next level.
        Seconds(BattleManager::kRestartSeconds);
        EXPECT_FALSE(sign.ActiveSelf()) << "the sign is gone when the next level starts";
    }
}

}  // namespace zeph::test
