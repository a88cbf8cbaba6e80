// A message whose session the server lost: the client connects again and sends it once more,
// against a loopback server that hands out a new token at each connect.
#include "NetFixture.h"

#include "net/Cryption.h"

namespace zeph {
namespace {

// The server key of every connect answer.
constexpr const char* kServerKey = "0123456789abcdef0123456789abcdef";

// Adds a second server that keeps one valid session token at a time. Tests switch its behaviour
// through the fields below, holding the mutex because the handler reads them under it.
class NetWorkReconnectTest : public NetFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, as it creates net. The address is then pointed at the
        // session server, so Received() of the base stays empty and tests use Seen() instead.
        NetFixture::SetUp();
        std::string error;
        ASSERT_TRUE(sessions.Start(0, error)) << error;
        net->Url = "http://127.0.0.1:" + std::to_string(sessions.Port()) + "/";
    }
    void TearDown() override {
        sessions.Stop();
        NetFixture::TearDown();
    }

    // Connects; true when it succeeded.
    bool ConnectPlayer() {
        // Empty until the handler runs, which keeps "not answered yet" apart from a failed
        // connect.
        std::optional<bool> result;
        net->Connect("guid-1", [&](bool ok) { result = ok; });
        RunUntil([&] { return result.has_value(); });
        return result.value_or(false);
    }

    // Sends "withdraw" and runs until one of its handlers ran: the answer, or "error".
    std::string Withdraw() {
        // Empty means no handler has run, so an answer with empty text would look like none. A
        // time-out returns the empty string.
        std::string outcome;
        net->Send(
            "withdraw", R"({"withdrawId":"101"})", [&](const std::string& msg) { outcome = msg; },
            [&] { outcome = "error"; });
        RunUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    // The target and token of every request the server received, in order.
    std::vector<std::string> Seen() {
        std::lock_guard lock(mutex);
        return seen;
    }

    std::mutex mutex;
    std::vector<std::string> seen;   // "target token" of each request
    int connects = 0;                // connects answered
    std::string valid;               // the token the server knows ("" after it lost it)
    bool connectFails = false;       // connects are answered 500
    bool losesEverySession = false;  // every session message is answered 401
    // Declared after the fields its handler uses, so it is destroyed before them.
    services::HttpServer sessions{[this](const services::HttpServerRequest& request) {
        std::lock_guard lock(mutex);
        const std::string token = request.Header("token").value_or("");
        // Recorded before any decision, so refused requests appear too. A request without a token
        // leaves a trailing space, as in "/connect ".
        seen.push_back(request.target + " " + token);
        if (request.target == "/connect") {
            if (connectFails) {
                return services::HttpServerResponse{.status = 500, .body = "down"};
            }
            // The first connect gives "t-1" and the second "t-2"; each replaces the last, so an
            // older token is refused from then on.
            valid = "t-" + std::to_string(++connects);
            const engine::Json msg = {{"token", valid},
                                      {"signKey", kServerKey},
                                      {"adCoin", 0},
                                      {"adCount", 0},
                                      {"guest", false}};
            const engine::Json envelope = {{"status", "success"}, {"msg", msg.dump()}};
            // Sealed with the built-in key, since the client learns the server key only from this
            // answer.
            return services::HttpServerResponse{
                .status = 200,
                .body = *Cryption(kTestMessageKey).ConductEncryption(envelope.dump())};
        }
        // The check for an empty token matters after valid is cleared: without it, an empty token
        // would equal the empty valid one and pass.
        if (losesEverySession || token.empty() || token != valid) {
            return services::HttpServerResponse{.status = 401, .body = "no session"};
        }
        const engine::Json envelope = {{"status", "success"}, {"msg", R"({"ok":true})"}};
        return services::HttpServerResponse{
            .status = 200, .body = *Cryption(kServerKey).ConductEncryption(envelope.dump())};
    }};
};

TEST_F(NetWorkReconnectTest, ALostSessionIsConnectedAgainAndTheMessageSentOnceMore) {
    ASSERT_TRUE(ConnectPlayer());
    {
        // The lock must end before Withdraw runs frames, or the handler would block on the mutex
        // and no answer could come.
        std::lock_guard lock(mutex);
        valid.clear();  // the server restarted
    }
    EXPECT_EQ(Withdraw(), R"({"ok":true})");
    // "t-1" is refused with 401, the connect still carries that old token, and the repeated
    // message carries the new "t-2".
    EXPECT_EQ(Seen(), (std::vector<std::string>{"/connect ", "/withdraw t-1", "/connect t-1",
                                                "/withdraw t-2"}));
    EXPECT_TRUE(net->Connected());
    EXPECT_EQ(Withdraw(), R"({"ok":true})") << "the new session carries on";
    // One request more than the four above: the second withdrawal goes straight out with "t-2",
    // without another connect.
    EXPECT_EQ(Seen().size(), 5U);
}

TEST_F(NetWorkReconnectTest, TheMessageIsSentOnceMoreOnlyAndThenFails) {
    ASSERT_TRUE(ConnectPlayer());
    {
        std::lock_guard lock(mutex);
        // Connects still succeed, because the handler treats them before it looks at this flag.
        // The repeated message therefore gets a valid token and is refused all the same, which
        // shows that the second 401 ends the attempts.
        losesEverySession = true;
    }
    EXPECT_EQ(Withdraw(), "error");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"/connect ", "/withdraw t-1", "/connect t-1",
                                                "/withdraw t-2"}));
}

TEST_F(NetWorkReconnectTest, AFailedConnectFailsTheWaitingMessages) {
    ASSERT_TRUE(ConnectPlayer());
    {
        std::lock_guard lock(mutex);
        valid.clear();
        connectFails = true;
    }
    std::vector<std::string> outcomes;
    // Both messages go out before any frame runs, so both carry "t-1" and both lose their session.
    for (int i = 0; i < 2; ++i) {
        net->Send(
            "withdraw", R"({"withdrawId":"101"})",
            [&](const std::string& msg) { outcomes.push_back(msg); },
            [&] { outcomes.push_back("error"); });
    }
    RunUntil([&] { return outcomes.size() == 2; });
    EXPECT_EQ(outcomes, (std::vector<std::string>{"error", "error"}));
    const std::vector<std::string> requests = Seen();
    EXPECT_EQ(std::ranges::count(requests, std::string("/withdraw t-1")), 2) << "none sent again";
    // The first connect plus at most one for each of the two refused messages makes 3. It is an
    // upper bound, since both messages may wait for the same connect.
    EXPECT_LE(std::ranges::count_if(requests,
                                    [](const std::string& r) { return r.starts_with("/connect"); }),
              3);
}

TEST_F(NetWorkReconnectTest, AMessageCancelledWhileItWaitsIsNotSentAgain) {
    ASSERT_TRUE(ConnectPlayer());
    {
        std::lock_guard lock(mutex);
        valid.clear();
    }
    int handlers = 0;
    const auto request = net->Send(
        "withdraw", R"({"withdrawId":"101"})", [&](const std::string&) { ++handlers; },
        [&] { ++handlers; });
    // The three are "/connect ", "/withdraw t-1" and "/connect t-1", so the cancel comes after the
    // refusal.
    RunUntil([&] { return Seen().size() >= 3; });  // the second connect went out
    request->Cancel();
    // Waiting for the connection as well takes the test past the point where the message would
    // have been repeated.
    RunUntil([&] { return net->PendingCount() == 0 && net->Connected(); });
    // A cancelled message calls neither its answer handler nor its error handler.
    EXPECT_EQ(handlers, 0);
    // A repeated "/withdraw t-2" would have been the fourth request.
    EXPECT_EQ(Seen().size(), 3U);
}

}  // namespace
}  // namespace zeph
