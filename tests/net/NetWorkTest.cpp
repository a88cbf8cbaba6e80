// Message framing and answers of the game-server client against a recording loopback server:
// addresses, headers and bodies before and after connecting, the connect exchange, refusals and
// every kind of unreadable answer.
#include "NetFixture.h"

#include "config/BuildSettings.h"
#include "engine/http/Http.h"
#include "net/Cryption.h"
#include "tests/support/CaseName.h"

namespace zeph {
namespace {

// A server key of a connect answer.
constexpr const char* kServerKey = "0123456789abcdef0123456789abcdef";

// The envelope of a successful answer carrying `msg`.
std::string SuccessEnvelope(const engine::Json& msg) {
    // The message is serialized twice: `msg` becomes a JSON text that is stored as a string inside
    // the outer object. For {"ok":true} the outer field holds the ten or so characters of that
    // text, not a nested object, and this inner text is what a success handler receives.
    return engine::Json{{"status", "success"}, {"msg", msg.dump()}}.dump();
}

// Base for tests that need a connected session. The connect made by the helper is the first
// recorded request, so a message sent afterwards is at index 1 and is waited for with a count of
// 2.
class NetWorkTest : public NetFixture {
protected:
    // Connects with a server that answers token "t-1" and kServerKey; true when it succeeded.
    bool ConnectToServer() {
        AnswerEncrypted(kTestMessageKey, SuccessEnvelope({{"token", "t-1"},
                                                          {"signKey", kServerKey},
                                                          {"adCoin", 5},
                                                          {"adCount", 7},
                                                          {"guest", false}}));
        // An empty optional means that no answer has come yet, which a plain bool could not tell
        // from a refused connect. If the wait ends without an answer, the result counts as a
        // failure.
        std::optional<bool> result;
        net->Connect("guid-1", [&](bool ok) { result = ok; });
        RunUntil([&] { return result.has_value(); });
        return result.value_or(false);
    }
};

TEST_F(NetWorkTest, BeforeConnectingABodyGoesOutAsPlainJsonWithAnEmptyToken) {
    // The answer is plain as well: before a connect there is no session key to encrypt either
    // direction.
    Answer({.status = 200, .body = SuccessEnvelope({{"ok", true}})});
    std::string msg;
    net->Send("syncadcount", R"({"a":1})", [&](const std::string& m) { msg = m; });
    RunUntilAnswered(1);

    const auto request = Received().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/syncadcount");
    EXPECT_EQ(request.body, R"({"a":1})");
    // The server's HTTP layer drops a header whose value is empty: no token value went out.
    EXPECT_EQ(request.Header("token").value_or(""), "");
    EXPECT_EQ(request.Header("Content-Type"), "application/json;charset=utf-8");
    // The id travels in the path when there is a body. The "url" header is used only for the
    // empty-body form, which the next test covers.
    EXPECT_EQ(request.Header("url"), std::nullopt);
    EXPECT_EQ(msg, R"({"ok":true})");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "id:syncadcount"));
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);  // a successful send is no error
}

TEST_F(NetWorkTest, AnEmptyBodyGoesToTheBaseAddressWithTheIdInTheUrlHeader) {
    Answer({.status = 200, .body = SuccessEnvelope(engine::Json::object())});
    net->Send("syncadcount", "");
    RunUntilAnswered(1);

    const auto request = Received().at(0);
    // Here the id is missing from the path, so a server can tell the message only by its header.
    EXPECT_EQ(request.target, "/");
    EXPECT_EQ(request.Header("url"), "syncadcount");
    EXPECT_TRUE(request.body.empty());
}

TEST_F(NetWorkTest, ConnectUsesTheBuiltInKeyThenEveryMessageTheServerKeyAndToken) {
    ASSERT_TRUE(ConnectToServer());
    EXPECT_TRUE(net->Connected());
    const auto connect = Received().at(0);
    EXPECT_EQ(connect.target, "/connect");
    // Decrypting with the built-in key proves which key was used: the server's key is not known to
    // the client until this exchange has been answered.
    EXPECT_EQ(Cryption(kTestMessageKey).ConductDecrypt(connect.body),
              R"({"playerId":"guid-1","gameId":""})");

    // From here on the answer has to be sealed with the key handed out by the connect. One under
    // the built-in key would be unreadable, as the WrongKey case further down shows.
    AnswerEncrypted(kServerKey, SuccessEnvelope({{"adCoin", 1}}));
    std::string msg;
    net->Send("syncadcount", R"({"b":2})", [&](const std::string& m) { msg = m; });
    RunUntilAnswered(2);
    const auto later = Received().at(1);
    EXPECT_EQ(later.Header("token"), "t-1");
    EXPECT_EQ(Cryption(kServerKey).ConductDecrypt(later.body), R"({"b":2})");
    EXPECT_EQ(msg, R"({"adCoin":1})");
}

TEST_F(NetWorkTest, WithoutAUsableBuiltInKeyNothingIsSentInPlainAndTheConnectFails) {
    // The settings must be replaced before Connect is called. With default ones the connect
    // reports false within a single frame, and the empty request list shows that it did not fall
    // back to sending plain text.
    BuildSettings::SetCurrent(BuildSettings{});
    std::vector<bool> results;
    net->Connect("guid-1", [&](bool ok) { results.push_back(ok); });
    game.Step();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(Received().empty());
}

TEST_F(NetWorkTest, MessagesOfOneFrameAreHandledInSendingOrder) {
    // This single answer serves all three messages.
    Answer({.status = 200, .body = SuccessEnvelope({})});
    std::vector<std::string> order;
    for (const char* id : {"first", "second", "third"}) {
        // `id` is captured by value because the loop variable has moved on, and gone out of scope,
        // by the time the handlers run.
        net->Send(id, "{}", [&order, id](const std::string&) { order.emplace_back(id); });
    }
    // The transfers are all driven to completion outside the frame, whatever their completion
    // order; the next frame then handles them in the order they were sent.
    for (int i = 0; i < 5000 && engine::Http::Shared().PendingCount() > 0; ++i) {
        engine::Http::Shared().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(engine::Http::Shared().PendingCount(), 0u);
    // Finished transfers alone call nobody: the handlers wait for the frame. Without this check
    // the order seen below might be the order of completion.
    EXPECT_TRUE(order.empty());
    game.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

// The server pays on the videos it has counted: a message made while a video report is under way
// reaches the server only after the report's answer, however slow that is; the connect (which a
// report that lost its session waits for) goes at once, and a held message cancelled meanwhile
// is never sent.
TEST_F(NetWorkTest, MessagesWaitForTheVideoReportsSentBeforeThem) {
    Answer({.status = 200, .body = SuccessEnvelope({})});
    answerDelayMs = 300;
    DelayOnly("addadcount");
    net->Send("addadcount", "{}");
    bool paid = false;
    net->Send("withdraw", "{}", [&](const std::string&) { paid = true; });
    net->Send("syncadcount", "{}")->Cancel();
    net->Connect("guid-1", {});
    RunUntilAnswered(3);
    std::vector<std::string> order;
    for (const services::HttpServerRequest& request : Received()) {
        order.push_back(request.target);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"/connect", "/addadcount", "/withdraw"}));
    EXPECT_TRUE(paid);
}

TEST_F(NetWorkTest, AConnectAnswerWithoutAUsableKeyFailsTheConnect) {
    // The envelope decrypts and reports success, so only the five-character key can make this
    // connect fail.
    AnswerEncrypted(kTestMessageKey, SuccessEnvelope({{"token", "t"}, {"signKey", "short"}}));
    std::vector<bool> results;
    net->Connect("guid-1", [&](bool ok) { results.push_back(ok); });
    RunUntil([&] { return !results.empty(); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(net->Connected());
    // A failed connect must also clear its under-way state, since a further Connect is ignored
    // while that state lasts.
    EXPECT_FALSE(net->IsConnecting());
}

TEST_F(NetWorkTest, ASecondConnectWhileOneIsUnderWayIsIgnored) {
    AnswerEncrypted(kTestMessageKey, SuccessEnvelope({{"token", "t"}, {"signKey", kServerKey}}));
    int first = 0, second = 0;
    net->Connect("guid-1", [&](bool) { ++first; });
    // Called before any frame has run, so the first connect is certainly still open. The second
    // handler is dropped altogether: it is neither told of a failure nor called with the first
    // one's result.
    net->Connect("guid-1", [&](bool) { ++second; });
    RunUntil([&] { return first > 0; });
    EXPECT_EQ(Received().size(), 1u);
    EXPECT_EQ(second, 0);
}

TEST_F(NetWorkTest, ARefusalCallsTheErrorHandlerWithTheServersError) {
    const engine::Json error = {{"errorCode", 7}, {"errorMsg", "no"}, {"action", 2}};
    // The error object is put into `msg` as text too, in the same doubly serialized form as a
    // success.
    Answer({.status = 200, .body = engine::Json{{"status", "fail"}, {"msg", error.dump()}}.dump()});
    int answers = 0, errors = 0;
    // Send hands back the general interface, while the error details belong to the concrete
    // Request. Holding the pointer also keeps the message alive to be inspected after it has been
    // handled.
    const auto request = std::dynamic_pointer_cast<Request>(net->Send(
        "bindwechat", "{}", [&](const std::string&) { ++answers; }, [&] { ++errors; }));
    RunUntilAnswered(1);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(errors, 1);
    ASSERT_TRUE(request && request->Error());
    EXPECT_EQ(request->Error()->errorCode, 7);
    EXPECT_EQ(request->Error()->errorMsg, "no");
    EXPECT_EQ(request->Error()->action, 2);
}

// An encrypted body of `plain` under `key`.
std::string Sealed(const std::string& key, const std::string& plain) {
    // The result is dereferenced without a check, so `key` must be one that Cryption can encrypt
    // with.
    return *Cryption(key).ConductEncryption(plain);
}

// An answer that cannot be used and the error code the client must derive from it.
struct BadAnswer {
    const char* name;
    int status;
    std::string body;  // answered to a message of the connected session
    std::int32_t code;
};

class NetWorkBadAnswerTest : public NetWorkTest, public testing::WithParamInterface<BadAnswer> {};

TEST_P(NetWorkBadAnswerTest, CallsTheErrorHandlerOnceWithAClearError) {
    ASSERT_TRUE(ConnectToServer());
    // Set only after the connect has finished, because the connect needs its own valid answer to
    // establish the session key.
    Answer({.status = GetParam().status, .body = GetParam().body});
    int answers = 0, errors = 0;
    const auto request = std::dynamic_pointer_cast<Request>(net->Send(
        "syncadcount", "{}", [&](const std::string&) { ++answers; }, [&] { ++errors; }));
    ASSERT_NE(request, nullptr);
    RunUntilAnswered(2);
    // One more frame, so that a handler called a second time would be counted.
    game.Step();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(errors, 1);
    ASSERT_TRUE(request->Error());
    EXPECT_EQ(request->Error()->errorCode, GetParam().code);
    // Errors made up by the client carry action 1. The refusal test uses 2 for the server's own
    // error, which keeps the two sources apart.
    EXPECT_EQ(request->Error()->action, 1);
    EXPECT_EQ(net->ConsumeError(), std::nullopt);  // only time-outs are queued
}

// Each body is built to fail at one stage. HttpError is sealed correctly, so only its status 500
// is at fault and the code is the transport one. WrongKey is well formed but sealed with the key
// that the connect replaced. HugeBody consists of valid Base64 characters and is four bytes over
// the limit.
const BadAnswer kBadAnswers[] = {
    {"HttpError", 500, Sealed(kServerKey, SuccessEnvelope({})), NetError::kTransportCode},
    {"NotBase64", 200, "{not base64", NetError::kBadAnswerCode},
    {"WrongKey", 200, Sealed(kTestMessageKey, SuccessEnvelope({})), NetError::kBadAnswerCode},
    {"NotJson", 200, Sealed(kServerKey, "status=success"), NetError::kBadAnswerCode},
    {"NoStatus", 200, Sealed(kServerKey, R"({"msg":"{}"})"), NetError::kBadAnswerCode},
    {"WrongTypes", 200, Sealed(kServerKey, R"({"status":1,"msg":[]})"), NetError::kBadAnswerCode},
    {"RefusalWithoutError", 200, Sealed(kServerKey, R"({"status":"fail","msg":"nope"})"),
     NetError::kBadAnswerCode},
    {"HugeBody", 200, std::string(Request::kMaxAnswerBytes + 4, 'A'), NetError::kBadAnswerCode},
};

INSTANTIATE_TEST_SUITE_P(Answers, NetWorkBadAnswerTest, testing::ValuesIn(kBadAnswers),
                         test::CaseName{});

}  // namespace
}  // namespace zeph
