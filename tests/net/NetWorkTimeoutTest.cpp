// Time-outs against a server that accepts connections and never answers, and audit mode, in
// which nothing but the audit notice is sent.
#include "NetFixture.h"

#include "engine/http/Http.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "host/SDKManager.h"
#include "net/Cryption.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zeph {
namespace {

// A loopback socket that listens and never accepts: connections complete, answers never come.
class SilentServer {
public:
    SilentServer() {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_fd, 8);
        getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(_fd); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // Its address as a server base address.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _fd = -1;
    std::uint16_t _port = 0;
};

using NetWorkTimeoutTest = NetFixture;

TEST_F(NetWorkTimeoutTest, AMessageTimesOutOnceByFrameTimeAndIsQueuedAsAnError) {
    SilentServer silent;
    net->Url = silent.Url();
    net->Timeout = 1;
    int answers = 0, errors = 0;
    net->Send(
        "syncadcount", "{}", [&](const std::string&) { ++answers; }, [&] { ++errors; });
    for (int i = 0; i < 55; ++i) {
        game.Step();
    }
    EXPECT_EQ(errors, 0);  // less than a second of frames has passed
    game.RunFixed(10);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(net->PendingCount(), 0u);
    const auto error = net->ConsumeError();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCode, NetError::kTransportCode);
    EXPECT_EQ(net->ConsumeError(), std::nullopt);
    game.RunFixed(120);
    EXPECT_EQ(errors, 1);
}

// A time-out below one second counts as one second: the message neither fails at once nor waits
// for ever.
class NetWorkTimeoutFloorTest : public NetFixture, public testing::WithParamInterface<int> {};

TEST_P(NetWorkTimeoutFloorTest, AMessageWaitsOneSecond) {
    SilentServer silent;
    net->Url = silent.Url();
    net->Timeout = GetParam();
    int errors = 0;
    net->Send(
        "syncadcount", "{}", [](const std::string&) {}, [&] { ++errors; });
    for (int i = 0; i < 55; ++i) {
        game.Step();
    }
    EXPECT_EQ(errors, 0);
    game.RunFixed(10);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(net->PendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BelowOne, NetWorkTimeoutFloorTest, testing::Values(0, -5),
                         [](const testing::TestParamInfo<int>& param) {
                             return param.param == 0 ? std::string("Zero")
                                                     : "Minus" + std::to_string(-param.param);
                         });

TEST_F(NetWorkTimeoutTest, ALateAnswerAfterTheTimeOutCallsNothing) {
    answerDelayMs = 300;
    Answer({.status = 200, .body = R"({"status":"success","msg":"{}"})"});
    net->Timeout = 1;
    int answers = 0, errors = 0;
    // The caller keeps the handle, as one that may cancel does: the message outlives its time-out.
    const std::shared_ptr<IRequest> request = net->Send(
        "syncadcount", "{}", [&](const std::string&) { ++answers; }, [&] { ++errors; });
    game.RunFixed(70);
    ASSERT_EQ(errors, 1);
    // Frames run until the server has answered and no transfer is left: a transfer still under
    // way would have taken the late answer by then.
    RunUntil([&] { return !Received().empty() && engine::Http::Shared().PendingCount() == 0; });
    game.Step();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(net->PendingCount(), 0u);
}

TEST_F(NetWorkTimeoutTest, AConnectThatTimesOutReportsFailureAndMayBeRetried) {
    SilentServer silent;
    net->Url = silent.Url();
    net->Timeout = 1;
    std::vector<bool> results;
    net->Connect("guid-1", [&](bool ok) { results.push_back(ok); });
    game.RunFixed(70);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(net->IsConnecting());
    net->Connect("guid-1", [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(net->IsConnecting());
}

TEST_F(NetWorkTimeoutTest, ACancelledMessageCallsNoHandler) {
    SilentServer silent;
    net->Url = silent.Url();
    net->Timeout = 1;
    int calls = 0;
    net->Send(
           "syncadcount", "{}", [&](const std::string&) { ++calls; }, [&] { ++calls; })
        ->Cancel();
    game.RunFixed(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(net->PendingCount(), 0u);
    EXPECT_EQ(net->ConsumeError(), std::nullopt);
}

class NetWorkAuditTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        sdk = game.Scenes().Active().CreateObject("sdk")->AddComponent<SDKManager>();
        sdk->SetInAudit(true);
    }

    SDKManager* sdk = nullptr;
};

TEST_F(NetWorkAuditTest, MessagesAreNotSentAndConnectSucceedsAtOnce) {
    int calls = 0;
    EXPECT_EQ(net->Send(
                  "syncadcount", "{}", [&](const std::string&) { ++calls; }, [&] { ++calls; }),
              nullptr);
    net->ReportWatchedVideo(AAdInfo{}, SyncAdType::Normal);
    std::vector<bool> results;
    net->Connect("guid-1", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(net->PendingCount(), 0u);
    game.RunFixed(30);
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(calls, 0);
}

TEST_F(NetWorkAuditTest, TheAuditNoticeIsSentWithTheBuiltInKey) {
    Answer({.status = 200, .body = ""});
    ASSERT_NE(net->SendAuidt(), nullptr);
    RunUntilAnswered(1);
    const auto notice = Received().at(0);
    EXPECT_EQ(notice.target, "/checkaudit");
    EXPECT_EQ(Cryption(kTestMessageKey).ConductDecrypt(notice.body), R"({"content":"-inAudit"})");
}

}  // namespace
}  // namespace zeph
