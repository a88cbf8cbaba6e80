// WeChat binding and cash-out payments against the local services over loopback, through a
// proxy that can lose answers.
#include "WeChatFixture.h"

#include "host/SDKManager.h"
#include "net/NetWork.h"
#include "player/DataManager.h"
#include "wechat/WeChatUtil.h"

#include <string>
#include <vector>

namespace zeph {
namespace {

using WeChatUtilTest = WeChatFixture;

// Follows one player from guest to paid: login, binding, two earned coins, one withdrawal and a
// reconnect. After each change the live record is compared with the stored one or with the server.
TEST_F(WeChatUtilTest, TheHostLoginBindsAtOnceAndTheFirstOptionIsPaid) {
    ASSERT_TRUE(Connect());
    ASSERT_FALSE(Player().BindWeChat);
    // The same call answers false for a guest and true once bound, as the later check shows.
    EXPECT_FALSE(wechat->CheckWeChat());  // starts the host's login
    RunUntil([&] { return Player().BindWeChat; });
    EXPECT_EQ(Tip(), "BindedWeChat_Success");
    EXPECT_EQ(Player().OpenId, kOpenId);
    EXPECT_EQ(Player().UserId, kUserId);
    const PlayerData stored = Stored();
    EXPECT_TRUE(stored.BindWeChat);
    EXPECT_EQ(stored.OpenId, kOpenId);
    EXPECT_TRUE(wechat->CheckWeChat());

    WatchVideos(2);
    EXPECT_EQ(Withdraw(101), "paid");
    EXPECT_EQ(Tip(), "withdraw_success");
    const int left = Player().AdCoin;
    // The upper bound is the two coins earned above. The exact balance is not fixed here; what
    // counts is that record, store and server agree on it.
    EXPECT_LE(left, 2);
    EXPECT_EQ(Stored().AdCoin, left);
    EXPECT_EQ(ServerAdCoin(), left);
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(Player().BindWeChat);  // the server keeps the binding
}

// With both identifiers already in the record, binding sends those. Had the host been asked,
// OpenId would have become kOpenId.
TEST_F(WeChatUtilTest, StoredIdentifiersAreBoundAgainWithoutANewLogin) {
    ASSERT_TRUE(Connect());
    Player().OpenId = "open-stored";
    Player().UserId = "user-stored";
    wechat->BindWeChat();
    RunUntil([&] { return Player().BindWeChat; });
    EXPECT_EQ(Player().OpenId, "open-stored");  // the host's account was not asked for
}

TEST_F(WeChatUtilTest, ALoginAnswerThatIsNotTwoIdentifiersStoresNothing) {
    ASSERT_TRUE(Connect());
    // Each answer breaks the form of two identifiers around one colon: nothing at all, no colon,
    // an empty first part, an empty second part, and a third part.
    for (const char* answer : {"", "open-only", ":user", "open:", "open:user:more"}) {
        SCOPED_TRACE(answer);
        wechat->WLoginCallback(answer);
        EXPECT_EQ(Tip(), "BindedWeChat_Fail");
        EXPECT_TRUE(Player().OpenId.empty());
        EXPECT_TRUE(Player().UserId.empty());
        EXPECT_FALSE(wechat->Binding());
    }
    // Bad answers are turned down before anything is sent, so five of them add no request.
    EXPECT_EQ(proxy->Forwarded(), 1);  // the connect only
}

TEST_F(WeChatUtilTest, AFailedHostLoginShowsTheBindFailure) {
    // The old host goes before its successor is built on the same game. The settings are a fixture
    // member, so only the behaviour differs from SetUp.
    host.reset();
    hostSettings.behaviour = "fail";
    host = std::make_unique<DesktopHost>(*game, hostSettings, "");
    host->Install();
    ASSERT_TRUE(Connect());
    EXPECT_FALSE(wechat->CheckWeChat());
    RunUntil([&] { return Tip() == "BindedWeChat_Fail"; });
    EXPECT_TRUE(Player().OpenId.empty());
}

TEST_F(WeChatUtilTest, ARefusedWithdrawalFailsAndStillTakesTheServersBalances) {
    ASSERT_TRUE(Connect());  // a guest: the server pays no one unbound
    // A purely local figure: the server holds 0 for this player. The refusal still carries
    // balances, so 99 must turn into 0 in the live and in the stored record.
    Player().AdCoin = 99;
    EXPECT_EQ(Withdraw(101), "failed");
    EXPECT_EQ(Tip(), "withdraw_fail");
    EXPECT_EQ(Player().AdCoin, 0);
    EXPECT_EQ(Stored().AdCoin, 0);
}

// The server pays but the client never hears of it. The same id is then sent again, which must
// report success without a second charge.
TEST_F(WeChatUtilTest, AnAnswerLostToATimeOutFailsAndTheRetryIsPaidOnce) {
    ASSERT_TRUE(ConnectBound());
    WatchVideos(3);
    const int forwarded = proxy->Forwarded();
    // Shortened only now, so that connecting, binding and the video reports above ran with the
    // long limit.
    net->Timeout = 1;
    proxy->SetLosing(true);
    std::string outcome;
    wechat->WithDraw(
        101, "普通提现", [&] { outcome = "paid"; }, [&] { outcome = "failed"; });
    // Frames may run only after this point; earlier ones could use up the one game second before
    // the request got through, and nothing would have been paid.
    WaitUntilForwarded(forwarded + 1);  // the server has acted on it
    RunUntil([&] { return !outcome.empty(); });
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(Tip(), "withdraw_fail");
    EXPECT_FALSE(wechat->Withdrawing(101));
    proxy->SetLosing(false);
    proxy->Release();
    // The value SetUp gave; the constant itself is local to the fixture's source file.
    net->Timeout = 600;

    // Read after the lost payment, so it already includes the first charge and serves as the
    // baseline for the retry.
    const int afterLost = ServerAdCoin();
    EXPECT_EQ(Withdraw(101), "paid");  // the server answers the paid id as paid again
    EXPECT_EQ(Player().AdCoin, afterLost);
    EXPECT_EQ(ServerAdCoin(), afterLost);  // and charges nothing a second time
}

TEST_F(WeChatUtilTest, AWithdrawalUnderWayIsNotSentASecondTime) {
    ASSERT_TRUE(ConnectBound());
    WatchVideos(2);
    const int forwarded = proxy->Forwarded();
    std::vector<std::string> outcomes;
    const auto send = [&] {
        return wechat->WithDraw(
            101, "普通提现", [&] { outcomes.push_back("paid"); },
            [&] { outcomes.push_back("failed"); });
    };
    // No frame runs between the two sends, so the first cannot have been answered when the second
    // is refused.
    EXPECT_TRUE(send());
    EXPECT_TRUE(wechat->Withdrawing(101));
    EXPECT_FALSE(send());
    // Waiting for an empty queue as well gives a wrongly queued second message the time to show up
    // in the counts below.
    RunUntil([&] { return !outcomes.empty() && net->PendingCount() == 0; });
    EXPECT_EQ(outcomes, std::vector<std::string>{"paid"});
    EXPECT_EQ(proxy->Forwarded(), forwarded + 1);
    EXPECT_TRUE(send());  // once answered, the id may be sent again
    // Only the arrival of a second outcome matters here, not whether it is paid or failed.
    RunUntil([&] { return outcomes.size() == 2; });
}

TEST_F(WeChatUtilTest, InAuditModeNothingIsSentAndNoHandlerRuns) {
    ASSERT_TRUE(ConnectBound());
    const int forwarded = proxy->Forwarded();
    // Switched on after a full binding, so audit mode is the one thing left that can hold the
    // calls back.
    sdk->SetInAudit(true);
    bool handled = false;
    EXPECT_FALSE(wechat->WithDraw(
        101, "普通提现", [&] { handled = true; }, [&] { handled = true; }));
    wechat->RealBindWeChat();
    // There is no event to wait for when nothing should happen, so a fixed run of 60 steps gives a
    // stray request or handler its chance.
    game->RunFixed(60, engine::Game::kFixedStep);
    EXPECT_FALSE(handled);
    EXPECT_FALSE(wechat->Withdrawing(101));
    EXPECT_FALSE(wechat->Binding());
    EXPECT_EQ(proxy->Forwarded(), forwarded);
}

}  // namespace
}  // namespace zeph
