// The activity windows on the shipped main scene: a level-up reward claimed through its pop-up,
// the handbook's grey heroes and audit look, the dividend pool's holders, the piggy bank's feed
// button and the user centre's switches across a restart.
#include "RewardScene.h"

#include "activities/levelup/LevelUpRewardItem.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rect.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/DataManager.h"
#include "player/LevelUpRewardData.h"
#include "player/PublicData.h"
#include "tests/support/CaseName.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace zeph::test {
namespace {

class ActivityWindowsTest : public RewardScene {
protected:
    // The text of a label below the shown window's panel.
    std::string TextAt(std::string_view path) const {
        return Find("UI/" + ShownName() + "/Panel/" + std::string(path))
            .GetComponent<engine::Text>()
            ->text;
    }
    // The public record.
    static PublicData& Public() { return DataManager::Instance()->Public(); }
    // True when an object's rectangle lies wholly inside another's.
    static bool Inside(const engine::GameObject& inner, const engine::GameObject& outer) {
        const engine::Rect a = inner.Transform().CanvasRect();
        const engine::Rect b = outer.Transform().CanvasRect();
        constexpr float kSlack = 0.5f;
        return a.x >= b.x - kSlack && a.y >= b.y - kSlack && a.x + a.w <= b.x + b.w + kSlack &&
               a.y + a.h <= b.y + b.h + kSlack;
    }
};

// A player's level, the levels claimed, and the level of the row the list opens at.
struct LevelUpListCase {
    const char* name;                   // the case's test name
    std::int32_t level;                 // the player's level
    std::vector<std::int32_t> claimed;  // levels already claimed
    std::int32_t shownLevel;            // a row that must be in view at opening
};

class LevelUpListTest : public ActivityWindowsTest,
                        public testing::WithParamInterface<LevelUpListCase> {};

TEST_F(ActivityWindowsTest, ALevelUpMoneyRewardIsClaimedWhenTakenAndNotWhenClosed) {
    OpenScene([](PlayerData& player) { player.PlayerLevel = 3; });
    Show("ui_levelupreward");
    // The rows run from the highest reward level down; level 2 (120 coins) is the last.
    auto& row = Find("UI/ui_levelupreward/Panel/List/Content/Row98");
    ASSERT_EQ(row.Find("Desc")->GetComponent<engine::Text>()->text, "达到2级");
    EXPECT_FALSE(Find("UI/ui_levelupreward/Panel/List/Content/Row99").ActiveSelf());

    row.GetComponent<LevelUpRewardItem>()->OnClickGetAward();
    game->Step(kFrame);
    ASSERT_EQ(ShownName(), "ui_getmoney");
    WaitForButtons();
    Press("CloseBtn");
    EXPECT_EQ(ShownName(), "ui_levelupreward");
    EXPECT_TRUE(Player().LevelUpRewardData->RewardRecords.empty());

    const std::int64_t money = Player().Money;
    row.GetComponent<LevelUpRewardItem>()->OnClickGetAward();
    game->Step(kFrame);
    WaitForButtons();
    Press("SmallGetBtn");
    EXPECT_EQ(ShownName(), "ui_reward");
    EXPECT_EQ(Player().Money, money + 120);
    EXPECT_EQ(Stored().LevelUpRewardData->RewardRecords, (std::vector<std::int32_t>{2}));
    WaitForButtons();
    Press("SureButton");
    EXPECT_EQ(ShownName(), "ui_levelupreward");
    EXPECT_TRUE(row.Find("Finished")->ActiveSelf());
    EXPECT_FALSE(row.Find("RewardBtn")->ActiveSelf());
}

TEST_F(ActivityWindowsTest, AClaimedLevelUpRowShowsWhatItGave) {
    // The icon (shown or not, and which) and the count of the level 2 row, for a player at
    // level 3 who has claimed the rewards listed, in a scene opened afresh.
    const auto offer = [this](std::vector<std::int32_t> claimed) {
        game.reset();
        engine::Prefs::SetCurrent(engine::Prefs::InMemory());
        OpenScene([&](PlayerData& player) {
            player.PlayerLevel = 3;
            player.LevelUpRewardData->RewardRecords = claimed;
        });
        Show("ui_levelupreward");
        const engine::GameObject& row = Find("UI/ui_levelupreward/Panel/List/Content/Row98");
        EXPECT_EQ(row.Find("Finished")->ActiveSelf(), !claimed.empty());
        const engine::GameObject* icon = row.Find("RewardIcon");
        return std::tuple(icon->ActiveSelf(), icon->GetComponent<engine::Image>()->sprite,
                          row.Find("RewardCount")->GetComponent<engine::Text>()->text);
    };
    const auto offered = offer({});
    EXPECT_EQ(offer({2}), offered);
}

TEST_P(LevelUpListTest, TheListOpensAtTheRowToClaimAndScrollsToBothEnds) {
    const LevelUpListCase& param = GetParam();
    OpenScene([&](PlayerData& player) {
        player.PlayerLevel = param.level;
        player.LevelUpRewardData->RewardRecords = param.claimed;
    });
    Show("ui_levelupreward");
    const std::string list = "UI/ui_levelupreward/Panel/List";
    const engine::GameObject& viewport = Find(list);
    const engine::GameObject& content = Find(list + "/Content");
    // Rows run from level 100 down to level 2: row i shows level 100 - i.
    const auto row = [&](std::int32_t level) -> const engine::GameObject& {
        return Find(list + "/Content/Row" + std::to_string(100 - level));
    };
    ASSERT_EQ(row(param.shownLevel).Find("Desc")->GetComponent<engine::Text>()->text,
              "达到" + std::to_string(param.shownLevel) + "级");
    EXPECT_FLOAT_EQ(content.Transform().Size().y, 99 * 112.0f);
    EXPECT_TRUE(Inside(row(param.shownLevel), viewport)) << "level " << param.shownLevel;

    // Dragging the list reaches its first row and its last.
    const engine::Vec2 middle = game->Events().ScreenPointOf(viewport);
    const auto drag = [&](float dy) {
        game->Events().PointerDown(middle);
        for (int step = 1; step <= 10; ++step) {
            game->Events().PointerMove(middle + engine::Vec2{0, dy * step / 10});
        }
        game->Events().PointerUp(middle + engine::Vec2{0, dy});
        game->Step(kFrame);
    };
    for (int i = 0; i < 40; ++i) {
        drag(400);
    }
    EXPECT_TRUE(Inside(row(100), viewport));
    for (int i = 0; i < 40; ++i) {
        drag(-400);
    }
    EXPECT_TRUE(Inside(row(2), viewport));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelUpListTest,
    testing::Values(LevelUpListCase{"NewPlayer", 3, {}, 3},       // a new player: the bottom rows
                    LevelUpListCase{"AllClaimed", 3, {2, 3}, 3},  // all claimed: the player's level
                    LevelUpListCase{"HighestLevel", 60, {}, 60},  // the highest level to claim
                    LevelUpListCase{"NothingReached", 1, {}, 2}),  // the next level
    test::CaseName{});

// Level 3 sits on the boundary: hero 3 is shown in colour and hero 4 is grey. Audit mode lifts the
// grey from hero 4, hides the daily bonus block and gives the list background a height of 640.
TEST_F(ActivityWindowsTest, TheHandbookGreysHeroesNotReachedExceptInAuditMode) {
    OpenScene([](PlayerData& player) { player.Level = 3; });
    Show("ui_handbook");
    const std::string grid = "UI/ui_handbook/Panel/BgRect/ScrollRect/Content/";
    EXPECT_FALSE(Find(grid + "3_小兔").Find("Head")->GetComponent<engine::Image>()->grey);
    EXPECT_TRUE(Find(grid + "4_小猫").Find("Head")->GetComponent<engine::Image>()->grey);
    EXPECT_EQ(TextAt("Desc"), "合成英雄可获得分红");
    Press("EveryDayObj/BonusBtn");
    EXPECT_EQ(ShownName(), "ui_bonus");
    Press("CloseButton");

    SDKManager::Instance()->SetInAudit(true);
    // The handbook is closed and shown again so that it is opened with the audit flag already set.
    UIManager::Instance()->CloseUI();
    Show("ui_handbook");
    EXPECT_FALSE(Find(grid + "4_小猫").Find("Head")->GetComponent<engine::Image>()->grey);
    EXPECT_FALSE(Find("UI/ui_handbook/Panel/EveryDayObj").ActiveSelf());
    EXPECT_FLOAT_EQ(Find("UI/ui_handbook/Panel/BgRect").Transform().Size().y, 640);
}

TEST_F(ActivityWindowsTest, TheDividendPoolListsItsHoldersNewestFirst) {
    OpenScene();
    Public().BonusData.YesterdayIncome = 3523.19f;
    Public().BonusData.BonusPlayerInfos = {
        {"甲", "", "12:01:00"}, {"乙", "", "12:03:00"}, {"丙", "", "12:06:00"}};
    Show("ui_bonus");
    EXPECT_EQ(TextAt("LastIncome"), "3523.19元");
    std::vector<std::string> times;
    for (const auto& row : Find("UI/ui_bonus/Panel/Holders/Content").Children()) {
        if (row->ActiveSelf()) {
            times.push_back(row->Find("CreateTime")->GetComponent<engine::Text>()->text);
        }
    }
    EXPECT_EQ(times, (std::vector<std::string>{"12:06:00", "12:03:00", "12:01:00"}));
    Press("BonusDetailBtn");
    EXPECT_EQ(TextAt("BonusDetailObj/Texts/Text0"), "分红规则");
    Press("BonusDetailObj/BonusDetailCloseBtn");
    EXPECT_FALSE(Find("UI/ui_bonus/Panel/BonusDetailObj").ActiveSelf());
    EXPECT_FALSE(Find("UI/ui_bonus/Panel/EmptyTip").ActiveSelf());
    Press("FeedButton");
    EXPECT_EQ(ShownName(), "ui_pig");
}

TEST_F(ActivityWindowsTest, AnEmptyHolderListSaysSoInsteadOfShowingAnEmptyBox) {
    OpenScene();
    Public().BonusData.BonusPlayerInfos.clear();
    Show("ui_bonus");
    const engine::GameObject& tip = Find("UI/ui_bonus/Panel/EmptyTip");
    EXPECT_TRUE(tip.ActiveSelf());
    game->Step(kFrame);
    EXPECT_EQ(TextAt("EmptyTip"), "今天还没有新获得分红楼的玩家");
    EXPECT_TRUE(Inside(tip, Find("UI/ui_bonus/Panel/Holders")));
}

TEST_F(ActivityWindowsTest, TheFeedButtonFeedsThePigAndSaves) {
    OpenScene([](PlayerData& player) { player.AdConut = 3; });
    Show("ui_pig");
    Press("FeedBtn");
    EXPECT_EQ(Stored().AdConut, 2);
    EXPECT_EQ(Stored().PigExp, 1);
    EXPECT_EQ(TextAt("DescCost"), "可用视频次数2，每次喂养消耗1");
}

// A window, and whether entering it asks the host for the banner ad.
struct BannerCase {
    const char* window;  // the window opened
    bool banner;         // a banner ad is asked for
};

class BannerTest : public ActivityWindowsTest, public testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, EnteringAWindowAsksForABannerOnlyWhereItCarriesOne) {
    OpenScene();
    const int before = host->Count("showBannerAd");
    Show(GetParam().window);
    game->Step(kFrame);
    EXPECT_EQ(host->Count("showBannerAd") - before, GetParam().banner ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, BannerTest,
                         testing::Values(BannerCase{"ui_withdraw", false},
                                         BannerCase{"ui_sign", false},
                                         BannerCase{"ui_sevengoal", false},
                                         BannerCase{"ui_task", true}, BannerCase{"ui_pig", true}),
                         [](const testing::TestParamInfo<BannerCase>& banner) {
                             return std::string(banner.param.window);
                         });

// A window, the button that opens a panel over it, and that panel.
struct PanelCase {
    const char* window;  // the window
    const char* opener;  // the button below its panel that shows the inner panel
    const char* panel;   // the inner panel
};

class InnerPanelBackTest : public ActivityWindowsTest,
                           public testing::WithParamInterface<PanelCase> {};

TEST_P(InnerPanelBackTest, TheBackActionClosesTheTopmostPanelFirst) {
    const PanelCase& c = GetParam();
    OpenScene();
    Show(c.window);
    Press(c.opener);
    const engine::GameObject& panel = Find("UI/" + std::string(c.window) + "/Panel/" + c.panel);
    ASSERT_TRUE(panel.ActiveSelf());
    game->Events().Back();
    game->Step(kFrame);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(ShownName(), c.window) << "the window under the panel stays";
    game->Events().Back();
    game->Step(kFrame);
    EXPECT_EQ(ShownName(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Panels, InnerPanelBackTest,
    testing::Values(PanelCase{"ui_bonus", "BonusDetailBtn", "BonusDetailObj"},
                    PanelCase{"ui_withdraw", "RecordButton", "RecordGameObject"},
                    PanelCase{"ui_withdraw", "NoticeButton", "NoticeGameObject"},
                    PanelCase{"ui_winPhone", "tipsBtn", "tips"},
                    PanelCase{"ui_winPhone", "Address", "AddressGo"}),
    [](const testing::TestParamInfo<PanelCase>& panel) {
        return std::string(panel.param.window) + "_" + panel.param.opener;
    });

// The stored value is inverted: 1 means the music is off and 0 means it is on. The restart shows
// that the setting is read back from storage and that the window draws its switch from it.
TEST_F(ActivityWindowsTest, TheSoundSwitchesStayAfterARestart) {
    OpenScene();
    Show("ui_auditUsercenter");
    EXPECT_EQ(TextAt("Name"), Player().NickName);
    Press("MusicToggle");
    EXPECT_EQ(AudioManager::Instance()->GetSoundInfo(), 1);
    EXPECT_TRUE(Find("UI/ui_auditUsercenter/Panel/MusicToggle/Off").ActiveSelf());

    Restart();
    EXPECT_EQ(AudioManager::Instance()->GetSoundInfo(), 1);
    Show("ui_auditUsercenter");
    EXPECT_TRUE(Find("UI/ui_auditUsercenter/Panel/MusicToggle/Off").ActiveSelf());
    // The sound-effect setting is separate and still 0 after the music was switched off.
    EXPECT_EQ(AudioManager::Instance()->GetSoundEffectInfo(), 0);
    Press("MusicToggle");
    EXPECT_EQ(AudioManager::Instance()->GetSoundInfo(), 0);
    EXPECT_TRUE(Find("UI/ui_auditUsercenter/Panel/MusicToggle/On").ActiveSelf());
}

}  // namespace
}  // namespace zeph::test
