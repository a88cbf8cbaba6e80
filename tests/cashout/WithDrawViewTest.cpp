// The cash-out window against the local services over loopback: bind then cash out, a double
// press, a refusal and audit mode.
#include "CashOutScene.h"

#include "activities/cashout/WithDrawToggle.h"
#include "activities/cashout/WithDrawView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/EGetMoneyType.h"
#include "player/WithDrawData.h"

namespace zeph::test {
namespace {

class WithDrawViewTest : public CashOutScene {
protected:
    // The cash-out window shown, for a player with 5 000 coins.
    void OpenWindow(bool bound) {
        OpenConnected([](PlayerData& player) { player.Money = 5'000; });
        if (bound) {
            Bind();
            WatchVideos(2);
        }
        Show(WithDrawView::kName);
        ASSERT_EQ(ShownName(), WithDrawView::kName);
    }

    // True when the option at a table position takes clicks and is drawn normally.
    bool Offered(std::size_t index) const {
        const WithDrawToggle& toggle = *Options().at(index);
        return toggle.Button->IsInteractable() && !toggle.Amount->grey;
    }
};

TEST_F(WithDrawViewTest, ThePlayerBindsThenCashesOutTheFirstOptionWhichTurnsGrey) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow(false));
    WatchVideos(2);
    ASSERT_EQ(Options().size(), 2u);
    EXPECT_TRUE(Options()[0]->IsOn());  // the first option with a withdrawal left
    EXPECT_EQ(Find("UI/ui_withdraw/Panel/Balance/Money").GetComponent<engine::Text>()->text,
              "5000");

    Press("GetMoneyBtn");  // not bound yet: the host's login is asked for
    ASSERT_EQ(host->Count("wLogin"), 1);
    SDKManager::Instance()->WLoginCallBack("open-9:user-9");
    WaitFor([&] { return Player().BindWeChat; });
    EXPECT_EQ(Stored().UserId, "user-9");

    Press("GetMoneyBtn");
    EXPECT_FALSE(Pressable("GetMoneyBtn"));  // until the server answers
    WaitFor([&] { return Pressable("GetMoneyBtn"); });
    EXPECT_EQ(Player().Money, 2'000);
    EXPECT_EQ(Player().WithDrawData->GetCount(1), 1);
    ASSERT_EQ(Player().WithDrawData->WithDrawRecordList.size(), 1u);
    EXPECT_FLOAT_EQ(Player().WithDrawData->WithDrawRecordList[0].Rmb, -0.3f);
    EXPECT_EQ(Player().WithDrawData->WithDrawRecordList[0].RedPocketType,
              static_cast<int>(EGetMoneyType::WithDraw));
    EXPECT_EQ(Tip(), Text("withdraw_success"));
    const PlayerData stored = Stored();
    EXPECT_EQ(stored.Money, 2'000);
    EXPECT_EQ(stored.WithDrawData->GetCount(1), 1);

    game->Step(kFrame);  // the old option controls go at the end of the frame
    EXPECT_FALSE(Offered(0));
    EXPECT_TRUE(Offered(1));
    EXPECT_TRUE(Options()[1]->IsOn());
    Press("RecordButton");
    const engine::GameObject& records = Find("UI/ui_withdraw/Panel/RecordGameObject");
    EXPECT_TRUE(records.ActiveSelf());
    const auto rows = records.GetComponentsInChildren<engine::Text>();
    EXPECT_TRUE(std::ranges::any_of(
        rows, [](const engine::Text* text) { return text->text == Text("money_rule", {"0.30"}); }));
}

TEST_F(WithDrawViewTest, ADoublePressSendsOneRequestAndPaysOnce) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow(true));
    const int forwarded = proxy->Forwarded();
    Press("GetMoneyBtn");
    Press("GetMoneyBtn");
    WaitFor([&] { return Pressable("GetMoneyBtn"); });
    game->Step(kFrame);
    EXPECT_EQ(proxy->Forwarded(), forwarded + 1);
    EXPECT_EQ(Player().WithDrawData->GetCount(1), 1);
    EXPECT_EQ(Player().Money, 2'000);
}

TEST_F(WithDrawViewTest, ARefusedCashOutChangesNothingAndFreesTheButton) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow(false));
    Player().BindWeChat = true;  // the record says bound; the server knows no account
    Player().AdCoin = 5;
    Press("GetMoneyBtn");
    WaitFor([&] { return Pressable("GetMoneyBtn"); });
    EXPECT_EQ(Tip(), Text("withdraw_fail"));
    EXPECT_EQ(Player().Money, 5'000);
    EXPECT_EQ(Player().WithDrawData->GetCount(1), 0);
    EXPECT_TRUE(Player().WithDrawData->WithDrawRecordList.empty());
    EXPECT_EQ(Player().AdCoin, 0);  // the server's balance
}

TEST_F(WithDrawViewTest, ARefusalOfTheClientIsShownAndNothingIsSent) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow(true));
    Player().Money = 2'999;
    const int forwarded = proxy->Forwarded();
    Press("GetMoneyBtn");
    EXPECT_EQ(Tip(), Text("not_sufficient_funds"));
    EXPECT_TRUE(Pressable("GetMoneyBtn"));
    EXPECT_EQ(proxy->Forwarded(), forwarded);
}

TEST_F(WithDrawViewTest, InAuditModeNothingIsSentAndTheButtonStaysFree) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow(true));
    SDKManager::Instance()->SetInAudit(true);
    const int forwarded = proxy->Forwarded();
    Press("GetMoneyBtn");
    Seconds(1);
    EXPECT_TRUE(Pressable("GetMoneyBtn"));
    EXPECT_EQ(proxy->Forwarded(), forwarded);
    EXPECT_EQ(Player().Money, 5'000);
    EXPECT_EQ(Player().WithDrawData->GetCount(1), 0);
}

}  // namespace
}  // namespace zeph::test
