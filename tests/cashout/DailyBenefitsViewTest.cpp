// The daily-benefits window: bars filled by videos, a full bar paid through the local services
// and saved at once, and the free-energy button's cool-down and ads.
#include "CashOutScene.h"

#include "activities/cashout/DailyBenefitsItem.h"
#include "activities/cashout/DailyBenefitsView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "player/WithDrawVideoData.h"
#include "ui/UIManager.h"

namespace zeph::test {
namespace {

class DailyBenefitsViewTest : public CashOutScene {
protected:
    // The window shown with its rows filled, for a bound player.
    void OpenWindow(const std::function<void(PlayerData&)>& prepare = {}) {
        OpenConnected(prepare);
        Bind();
        Show(DailyBenefitsView::kName);
        Seconds(0.2);
        ASSERT_EQ(Rows().size(), 2u);
    }
    const std::vector<DailyBenefitsItem*>& Rows() const {
        return static_cast<DailyBenefitsView*>(Shown())->Items();
    }
    // Watches one video in the window and closes the tip it opens.
    void WatchOne() {
        Seconds(4);  // past the advertisement cool-down
        Press("watchAdsBtn");
        AnswerVideo(true);
        ASSERT_EQ(ShownName(), "ui_tipsView");
        UIManager::Instance()->CloseUI();
        game->Step(kFrame);
        ASSERT_EQ(ShownName(), DailyBenefitsView::kName);
    }
    WithDrawVideoData& Entry(int id) const { return Player().WithDrawVideoDataList.at(id - 1); }
    float Bar(std::size_t row) const { return Rows().at(row)->progressSlider->Value(); }
};

TEST_F(DailyBenefitsViewTest, VideosFillTheBarsAndAFullBarIsPaidAndSavedAtOnce) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    EXPECT_EQ(Stored().WithDrawVideoDataList.size(), 2u);  // one entry per target, saved
    ASSERT_NO_FATAL_FAILURE(WatchOne());
    ASSERT_NO_FATAL_FAILURE(WatchOne());
    EXPECT_FLOAT_EQ(Entry(1).Progress, 1.2f);
    EXPECT_FLOAT_EQ(Bar(0), 1.0f);  // the bar stops at full
    EXPECT_FLOAT_EQ(Bar(1), 0.6f);
    EXPECT_FLOAT_EQ(Stored().WithDrawVideoDataList[1].Progress, 0.6f);

    Tap(Rows()[1]->withDrawBtn->Object());  // not full: refused without a request
    EXPECT_EQ(Tip(), Text("withdraw_processNotEnough"));

    Tap(Rows()[0]->withDrawBtn->Object());
    EXPECT_FALSE(Rows()[0]->withDrawBtn->IsInteractable());  // until the answer
    WaitFor([&] { return Entry(1).Finished; });
    EXPECT_EQ(Entry(1).LeaveCount, 0);
    EXPECT_EQ(Entry(1).Progress, 0);
    EXPECT_TRUE(Stored().WithDrawVideoDataList[0].Finished);  // saved when confirmed
    EXPECT_FALSE(Rows()[0]->withDrawBtn->IsInteractable());   // finished

    ASSERT_NO_FATAL_FAILURE(WatchOne());
    EXPECT_EQ(Entry(1).Progress, 0);  // a finished target no longer moves
    EXPECT_FLOAT_EQ(Entry(2).Progress, 0.9f);
}

TEST_F(DailyBenefitsViewTest, FreeEnergyWaitsForItsCoolDownAndAlternatesItsAds) {
    SetTuning({{"EnergyFSADPro", "1"}});
    ASSERT_NO_FATAL_FAILURE(OpenWindow([](PlayerData& player) {
        player.Energy = 10;
        player.TodayEnergyCount = 2;
    }));
    Press("achieveTiliBtn");
    EXPECT_EQ(Player().Energy, 11);
    EXPECT_EQ(Player().TodayEnergyCount, 1);
    EXPECT_EQ(Tip(), Text("withdrawvideo_rewardenergy"));
    EXPECT_EQ(host->Count("playFullScreen"), 1);
    EXPECT_EQ(Stored().Energy, 11);

    Seconds(1.5);
    Press("achieveTiliBtn");
    EXPECT_EQ(Player().Energy, 11);
    EXPECT_EQ(Tip(), Text("withdrawvideo_cd", {28}));

    Seconds(30);
    const int energy = Player().Energy;  // the grid's energy timer runs meanwhile
    Press("achieveTiliBtn");
    EXPECT_EQ(Player().Energy, energy + 1);
    EXPECT_EQ(host->Count("showInteractionAd"), 1);  // the next ad is the other kind
    EXPECT_FALSE(Pressable("achieveTiliBtn"));       // no free energy left today
}

}  // namespace
}  // namespace zeph::test
