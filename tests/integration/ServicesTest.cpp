// The game-server client against the in-process local services over real HTTP on 127.0.0.1:
// connect, the audit notice, watched-video reports, the balance sync and WeChat binding.
#include "ServicesFixture.h"

#include "config/BuildSettings.h"
#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"
#include "host/SDKManager.h"
#include "player/PlayerData.h"
#include "services/HttpServer.h"
#include "tests/support/LoopbackSocket.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

namespace zeph {
namespace {

using ServicesTest = ServicesFixture;

TEST_F(ServicesTest, ConnectOpensASessionAndAppliesTheServersBalances) {
    // Both fields start with values a new account does not have, so the checks below show that
    // connecting overwrote them and did not merely leave defaults in place.
    data->Player().AdCoin = 9;
    data->Player().BindWeChat = true;
    ASSERT_TRUE(ConnectPlayer());
    EXPECT_TRUE(net->Connected());
    EXPECT_EQ(data->Player().AdCoin, 0);
    EXPECT_FALSE(data->Player().BindWeChat);  // a new account is a guest
    EXPECT_EQ(Account().playerId, data->Player().GUID);
}

// Two videos of different kinds count as two, but the coins grow by the amount of a single video:
// the Normal one earns coins, the DailyBenifit one only counts.
TEST_F(ServicesTest, WatchedVideosAreCountedAndTheSyncBringsTheCountsBack) {
    ASSERT_TRUE(ConnectPlayer());
    AAdInfo impression;
    impression.a_adSourceId = "source-1";
    net->ReportWatchedVideo(impression, SyncAdType::Normal);
    net->ReportWatchedVideo(impression, SyncAdType::DailyBenifit);
    RunUntil([&] { return net->PendingCount() == 0; });
    EXPECT_EQ(Account().adCount, 2);
    EXPECT_EQ(Account().adCoin, services::GameServer::kAdCoinPerVideo);

    // The checks above asked the server; the ones below read the player's record, which gets the
    // server's figures through this sync.
    ASSERT_NE(net->SyncAdCount(), nullptr);
    RunUntil([&] { return net->PendingCount() == 0; });
    EXPECT_EQ(data->Player().TotalADCount, 2);
    EXPECT_EQ(data->Player().AdCoin, services::GameServer::kAdCoinPerVideo);
    EXPECT_GT(data->Player().EndTime, 0);
}

// Plays the host's part by hand: the video is requested with a reward callback, then the host's
// answer is passed straight to the bridge. That one answer must both pay the reward once and send
// the report to the server.
TEST_F(ServicesTest, ARewardedVideoOfTheHostBridgeIsReportedToTheServer) {
    ASSERT_TRUE(ConnectPlayer());
    int paid = 0;
    sdk->PlayVideoAd(AdType::DoubleMoney, [&] { ++paid; });
    sdk->PlayVideoCallBack(R"({"a_adSourceId":"source-2"})");
    EXPECT_EQ(paid, 1);
    RunUntil([&] { return net->PendingCount() == 0; });
    EXPECT_EQ(Account().adCount, 1);
}

TEST_F(ServicesTest, TheAuditNoticeReachesTheServer) {
    // There is no ConnectPlayer before this call: the notice must get through without a session.
    ASSERT_NE(net->SendAuidt(), nullptr);
    RunUntil([&] { return net->PendingCount() == 0; });
    EXPECT_EQ(services->Server().AuditNotices(), std::vector<std::string>{"-inAudit"});
}

TEST_F(ServicesTest, ABoundAccountIsNoGuestAtTheNextConnect) {
    ASSERT_TRUE(ConnectPlayer());
    std::string answer;
    net->Send("bindwechat", R"({"userId":"u-1","openId":"o-1"})",
              [&](const std::string& msg) { answer = msg; });
    RunUntil([&] { return !answer.empty(); });
    EXPECT_EQ(answer, R"({"success":true})");
    // The flag is read after a second connect, since connecting is what brings the guest state
    // into the record.
    ASSERT_TRUE(ConnectPlayer());
    EXPECT_TRUE(data->Player().BindWeChat);
}

// The same withdrawal is sent before and after binding. The refusal must not use up the id: the
// second try succeeds, and the ledger holds one payment, not two. The videos earned no coins, so
// both answers report adCoin 0 and adCount 5.
TEST_F(ServicesTest, AWithdrawalIsPaidOnlyToABoundAccount) {
    ASSERT_TRUE(ConnectPlayer());
    // The first daily-benefit target of the shipped tables fills with five videos at best.
    WatchVideos(SyncAdType::DailyBenifit, 5);
    std::vector<std::string> answers;
    const auto withdraw = [&] {
        net->Send("withdraw", R"({"withdrawId":"100101"})",
                  [&](const std::string& msg) { answers.push_back(msg); });
        RunUntil([&] { return net->PendingCount() == 0; });
    };
    withdraw();
    net->Send("bindwechat", R"({"userId":"u-1","openId":"o-1"})");
    RunUntil([&] { return net->PendingCount() == 0; });
    withdraw();
    EXPECT_EQ(answers, (std::vector<std::string>{R"({"success":false,"adCoin":0,"adCount":5})",
                                                 R"({"success":true,"adCoin":0,"adCount":5})"}));
    const auto payments = services->Server().Payments(data->Player().GUID);
    ASSERT_EQ(payments.size(), 1U);
    EXPECT_EQ(std::pair(payments[0].openId, payments[0].userId),
              std::pair(std::string("o-1"), std::string("u-1")))
        << "the ledger names the identity paid";
}

// Follows two ids through repeats and a restart. 100301 is paid, then answered with success twice
// more without another payment, the last time after the restart. 100302 is refused while the bar
// is empty and paid after twenty more videos, when the count is 40. The ledger therefore holds two
// payments for six requests.
TEST_F(ServicesTest, AWithdrawalIsPaidOnceHoweverOftenItIsSentAcrossARestart) {
    const zeph_test::TempFolder folder;
    options.accountsFile = folder.Path() / "services.db";
    // The options are handed over when the services start, so setting accountsFile takes effect
    // only through a restart.
    RestartServices();
    ASSERT_TRUE(ConnectPlayer());
    net->Send("bindwechat", R"({"userId":"u-1","openId":"o-1"})");
    RunUntil([&] { return net->PendingCount() == 0; });
    std::vector<std::string> answers;
    const auto withdraw = [&](const std::string& id) {
        net->Send("withdraw", R"({"withdrawId":")" + id + R"("})",
                  [&](const std::string& msg) { answers.push_back(msg); });
        RunUntil([&] { return net->PendingCount() == 0; });
    };
    // The third daily-benefit target of the shipped tables may be paid three times; its bar
    // fills with twenty videos at best, and is empty again after each payment.
    WatchVideos(SyncAdType::DailyBenifit, 20);
    withdraw("100301");
    withdraw("100301");
    // An id that names no payable target gets a refusal in the ordinary answer, not an error, and
    // leaves no trace in the ledger.
    withdraw("3x");
    RestartServices();
    ASSERT_TRUE(ConnectPlayer());
    withdraw("100301");
    withdraw("100302");  // no video since the first payment
    WatchVideos(SyncAdType::DailyBenifit, 20);
    withdraw("100302");
    const auto answer = [](bool paid, int videos) {
        return std::string(R"({"success":)") + (paid ? "true" : "false") +
               R"(,"adCoin":0,"adCount":)" + std::to_string(videos) + "}";
    };
    EXPECT_EQ(answers,
              (std::vector<std::string>{answer(true, 20), answer(true, 20), answer(false, 20),
                                        answer(true, 20), answer(false, 20), answer(true, 40)}));
    std::vector<std::string> paidIds;
    // The answers cannot tell a payment from a repeated success; the ledger can.
    for (const services::Payment& payment : services->Server().Payments(data->Player().GUID)) {
        paidIds.push_back(payment.withdrawId);
    }
    EXPECT_EQ(paidIds, (std::vector<std::string>{"100301", "100302"}));
}

TEST_F(ServicesTest, ACashOutSurvivesARestartOfTheServicesWithoutARelaunch) {
    const zeph_test::TempFolder folder;
    options.accountsFile = folder.Path() / "services.db";
    RestartServices();
    ASSERT_TRUE(ConnectPlayer());
    net->Send("bindwechat", R"({"userId":"u-1","openId":"o-1"})");
    // The first cash-out option of the shipped tables costs three advertisement coins.
    WatchVideos(SyncAdType::Normal, 3);

    // The session is kept in the accounts file with the rest: it outlives the services' restart,
    // and the game, still running, only sends its next message.
    ASSERT_NO_FATAL_FAILURE(RestartServicesOnTheirPort());
    std::vector<std::string> answers;
    int errors = 0;
    // Waits for either outcome, so a failed message ends the wait too. The answers are cleared for
    // each message but errors adds up over the test, which is why it is checked to be 0 after each
    // send.
    const auto send = [&](const char* id, const char* body) {
        answers.clear();
        net->Send(
            id, body, [&](const std::string& msg) { answers.push_back(msg); }, [&] { ++errors; });
        RunUntil([&] { return !answers.empty() || errors > 0; });
    };
    // Three Normal videos earned the three coins this option costs, so the answer reports 0 coins
    // left while the video count stays 3.
    send("withdraw", R"({"withdrawId":"101"})");
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(answers, std::vector<std::string>{R"({"success":true,"adCoin":0,"adCount":3})"});
    EXPECT_EQ(services->Server().Payments(data->Player().GUID).size(), 1U);
    // The kept session was accepted: the client went on without a new connect.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Info, "connecting again"));

    // A session the services no longer hold (ended while they were down) costs the game a new
    // connect, made by itself, and its message goes through.
    sqlite3* db = nullptr;
    // The rows are deleted through a second database connection while the services run, so the
    // server must notice the loss without a restart.
    ASSERT_EQ(sqlite3_open(options.accountsFile.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DELETE FROM sessions", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // The same id again: it must come through the new connect with a success, yet the ledger still
    // holds one payment.
    send("withdraw", R"({"withdrawId":"101"})");
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(answers, std::vector<std::string>{R"({"success":true,"adCoin":0,"adCount":3})"});
    EXPECT_EQ(services->Server().Payments(data->Player().GUID).size(), 1U) << "paid once";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "connecting again"));
    EXPECT_TRUE(net->Connected());
}

TEST_F(ServicesTest, AnUnknownMessageIsRefusedWithAnError) {
    ASSERT_TRUE(ConnectPlayer());
    int errors = 0;
    // The cast gives access to Error(), which the test reads once the error callback has run. A
    // null result is caught by the ASSERT before it is used.
    const auto request = std::dynamic_pointer_cast<Request>(net->Send(
        "nosuchmessage", "{}", [](const std::string&) {}, [&] { ++errors; }));
    RunUntil([&] { return errors > 0; });
    ASSERT_TRUE(request && request->Error());
    EXPECT_EQ(request->Error()->errorCode, 404);
}

// No connect comes first. The failure must carry the client's own transport code, unlike the
// unknown message above, which reports the HTTP status 404.
TEST_F(ServicesTest, AMessageWithoutASessionFailsAsATransportError) {
    int errors = 0;
    const auto request = std::dynamic_pointer_cast<Request>(net->Send(
        "syncadcount", "", [](const std::string&) {}, [&] { ++errors; }));
    RunUntil([&] { return errors > 0; });
    ASSERT_TRUE(request && request->Error());
    EXPECT_EQ(request->Error()->errorCode, NetError::kTransportCode);
}

TEST_F(ServicesTest, AnOversizedRequestIsRefusedAndTheServerGoesOn) {
    std::optional<engine::HttpResponse> answer;
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = services->Addresses().gameServerUrl + "connect";
    // One byte over the limit, the smallest size that must be refused. The request goes through
    // Http directly, so the test sees the plain status 413, and the fixture's poll hook still
    // brings the answer in.
    request.body = std::string(services::HttpServer::kMaxRequestBytes + 1, 'A');
    engine::Http::Shared().Send(request, [&](const engine::HttpResponse& r) { answer = r; });
    RunUntil([&] { return answer.has_value(); });
    EXPECT_EQ(answer->status, 413);
    // Connecting afterwards shows that the refusal did not stop the server from serving others.
    EXPECT_TRUE(ConnectPlayer());
}

TEST_F(ServicesTest, AConnectionThatSendsNothingDoesNotHoldUpOthers) {
    // The socket stays open to the end of the test. A server that finished one connection before
    // taking the next would leave ConnectPlayer waiting until RunUntil gives up.
    const zeph_test::LoopbackSocket idle(
        zeph_test::LoopbackSocket::PortOf(services->Addresses().gameServerUrl));
    ASSERT_TRUE(idle.Connected());
    EXPECT_TRUE(ConnectPlayer());
}

TEST_F(ServicesTest, AccountsKeptInAStoreFileSurviveARestartOfTheServices) {
    const zeph_test::TempFolder folder;
    options.accountsFile = folder.Path() / "services.db";
    RestartServices();
    ASSERT_TRUE(ConnectPlayer());
    net->ReportWatchedVideo(AAdInfo{}, SyncAdType::Normal);
    RunUntil([&] { return net->PendingCount() == 0; });

    RestartServices();
    // The account is in the file before the player connects again.
    ASSERT_TRUE(services->Server().Account(data->Player().GUID).has_value());
    EXPECT_EQ(Account().adCount, 1);
    ASSERT_TRUE(ConnectPlayer());
    // No sync was sent in this test: connecting alone brings the kept video count into the record.
    EXPECT_EQ(data->Player().TotalADCount, 1);
    EXPECT_EQ(Account().adCoin, services::GameServer::kAdCoinPerVideo);
}

}  // namespace
}  // namespace zeph
