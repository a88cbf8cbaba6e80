// One decisive press per offer: a second press during a video or a full-screen ad pays nothing
// more; the close chance plays a full-screen ad before closing; the confirmation's interstitial.
#include "RewardScene.h"

#include "battle/FlyBigRed.h"
#include "battle/JumpMoney.h"
#include "mainscreen/MainPage.h"
#include "player/EGetMoneyType.h"
#include "player/ERewardType.h"
#include "player/ItemType.h"
#include "player/PlayerData.h"
#include "rewards/RewardView.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph::test {

namespace {

class PressGuardTest : public RewardScene {
protected:
    // A player with three red bags on the grid, so a red bag is a plain offer.
    void OpenWithThreeBags() {
        // The scene has to be open before bags can be placed on its grid. With only two bags the
        // same Board offer would be ad-only and have no plain take.
        OpenScene();
        for (int i = 0; i < 3; ++i) {
            Place(i, ItemType::Bag);
        }
    }
};

}  // namespace

TEST_F(PressGuardTest, ASecondPressDuringTheVideoPaysOnce) {
    OpenScene();
    const std::int64_t before = Player().Money;
    Show("ui_getmoney",
         {100, EGetMoneyType::Task, Action("close"), Action("get"), Action("adGet")});
    WaitForButtons();
    Press("AdDoubleGetBtn");
    Press("AdDoubleGetBtn");
    // The other take button is tried as well, since the guard covers the whole offer and not just
    // the button pressed first.
    Press("SmallGetBtn");
    EXPECT_EQ(host->Count("playVideoAd"), 1);
    AnswerVideo(true);
    // The doubled offer pays 2 x 100 once; a second payment would show as 400, or as 300 with the
    // small take added.
    EXPECT_EQ(Player().Money - before, 200);
    EXPECT_EQ(actions, std::vector<std::string>{"adGet"});
    EXPECT_EQ(ShownName(), "ui_reward");
}

TEST_F(PressGuardTest, APressDuringTheFullScreenAdPaysOnceWithTheAdFlag) {
    // Set before the scene opens. At 100 the full-screen ad is certain, so the test does not hang
    // on chance.
    SetHeroField("LittleRedPocketPro", 100);
    OpenWithThreeBags();
    const std::int64_t before = Player().Money;
    Show("ui_getmoney",
         {30, EGetMoneyType::Board, Action("close"), Action("get"), Action("adGet")});
    WaitForButtons();
    Press("GetBtn");
    EXPECT_EQ(host->Count("playFullScreen"), 1);
    EXPECT_EQ(Player().Money, before) << "paid only when the ad reports back";
    Press("GetBtn");
    Press("CloseBtn");
    EXPECT_EQ(host->Count("playFullScreen"), 1);
    AnswerFullScreen();
    // The host reports twice on purpose: the second report must neither pay another 30 nor run the
    // action again.
    AnswerFullScreen();
    EXPECT_EQ(Player().Money - before, 30);
    EXPECT_EQ(actions, std::vector<std::string>{"get"});
    ASSERT_EQ(ShownName(), "ui_reward");
    // The take was a plain one, yet a full-screen ad was played for it, so the confirmation must
    // carry the ad flag.
    EXPECT_TRUE(static_cast<RewardView*>(Shown())->ad);
}

TEST_F(PressGuardTest, TheCloseChanceClosesWhenTheFullScreenAdReportsBack) {
    SetHeroField("LittleRedPocketPro", 100);
    OpenScene();
    Show("ui_getmoney",
         {100, EGetMoneyType::Task, Action("close"), Action("get"), Action("adGet")});
    WaitForButtons();
    Press("CloseBtn");
    EXPECT_EQ(host->Count("playFullScreen"), 1);
    EXPECT_EQ(ShownName(), "ui_getmoney");
    // The caller's close action waits for the ad's report together with the window; running it at
    // the press would be too early.
    EXPECT_TRUE(actions.empty());
    AnswerFullScreen();
    EXPECT_EQ(ShownName(), "");
    EXPECT_EQ(actions, std::vector<std::string>{"close"});
}

TEST_F(PressGuardTest, WithoutTheCloseChanceTheOfferClosesAtOnce) {
    OpenScene();
    Show("ui_getEnergy", {true, 5});
    WaitForButtons();
    Press("CloseBtn");
    EXPECT_EQ(host->Count("playFullScreen"), 0);
    EXPECT_EQ(ShownName(), "");
}

TEST_F(PressGuardTest, ALateFullScreenAnswerLeavesTheNextWindowOpen) {
    SetHeroField("LittleRedPocketPro", 100);
    OpenScene();
    Show("ui_getBox", {true, 1});
    Press("CloseBtn");
    // Another window replaces the offer before the full-screen ad reports back.
    Show("ui_tipsView", {std::string("提示")});
    // This report belongs to the box offer, which is no longer shown. Closing whatever window is
    // current would take down the tips instead.
    AnswerFullScreen();
    EXPECT_EQ(ShownName(), "ui_tipsView");
}

TEST_F(PressGuardTest, TheConfirmationAsksForAnInterstitialOnlyWithoutAnAd) {
    // Replaces the fixture's zero chance before the scene opens, with a delay of one second.
    SetTuning({{"RewardViewInteractionAdPro", "1"}, {"RewardViewInteractionAdDelaySeconds", "1"}});
    OpenScene();
    Show("ui_reward", {ERewardType::Money, 300, true});
    // Two seconds is past the one-second delay, so a count of zero means the interstitial was held
    // back and not merely still to come.
    Seconds(2);
    EXPECT_EQ(host->Count("showInteractionAd"), 0);
    UIManager::Instance()->CloseUI();
    // Without the third argument the ad flag is off, which is the only difference from the first
    // opening.
    Show("ui_reward", {ERewardType::Money, 300});
    Seconds(2);
    EXPECT_EQ(host->Count("showInteractionAd"), 1);
}

TEST_F(PressGuardTest, ClosingAMoneyConfirmationShowsTheFlightWithoutPayingAgain) {
    OpenScene();
    Show("ui_reward", {ERewardType::Money, 300});
    WaitForButtons();
    // Taken after the confirmation opened, so only what closing it does can change the amount.
    const std::int64_t before = Player().Money;
    Press("SureButton");
    EXPECT_EQ(ShownName(), "");
    MainPage& effects = *MainPage::Instance();
    EXPECT_TRUE(effects.flyBigRed->Playing());
    EXPECT_TRUE(effects.JumpMoney->Playing());
    // Gives the effects time to run on, so that a payment made at their end would be caught too.
    Seconds(3);
    EXPECT_EQ(Player().Money, before);
}

}  // namespace zeph::test
