/*
 * Drives the HTTP client against a loopback server that picks its answer by path and keeps the raw
 * text of what it received. Tests queue requests with Send and then call Poll, the one place where
 * handlers run; most go through Fetch, which repeats Poll until the answer is there. Failures such
 * as time-outs, refused headers and oversized bodies must come back through the same handler as
 * good answers. The last tests cover cancelling, waiting without running handlers, and holding
 * requests back until a release.
 */
#include "engine/http/Http.h"
#include "platform/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using engine::Http;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using zeph_test::LoopbackServer;

namespace {

// Upper bound on how long a test waits for its transfers; a guard against hanging, not a check.
constexpr int kMaxPolls = 5'000;

// Sends one request and polls the client until its handler has run (the handler runs once).
std::optional<HttpResponse> Fetch(Http& http, HttpRequest request) {
    std::optional<HttpResponse> outcome;
    int calls = 0;
    http.Send(std::move(request), [&](const HttpResponse& response) {
        outcome = response;
        ++calls;
    });
    EXPECT_FALSE(outcome.has_value()) << "a handler runs inside Poll only";
    // 5,000 rounds with a 2 ms sleep give at least 10 seconds, the default time-out of Get, and
    // the loop ends as soon as the handler has set outcome.
    for (int i = 0; i < kMaxPolls && !outcome; ++i) {
        http.Poll();
        if (!outcome) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // One more Poll after the answer, so that a handler called a second time would show in calls.
    http.Poll();
    EXPECT_EQ(calls, outcome ? 1 : 0);
    EXPECT_EQ(http.PendingCount(), 0u);
    return outcome;
}

HttpRequest Get(std::string url, double timeoutSeconds = 10) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

// Answers by path: "/ok", "/missing", "/old" (redirects to "/ok"), "/big", "/big-unsized";
// anything else is held unanswered.
std::optional<std::string> Route(const std::string& request) {
    const auto is = [&](std::string_view path) {
        // The space before the path and the version after it make this a whole match: "/big" is
        // not found in a request for "/big-unsized".
        return request.find(" " + std::string(path) + " HTTP/1.1") != std::string::npos;
    };
    if (is("/ok")) {
        return LoopbackServer::Answer(200, "hello");
    }
    if (is("/missing")) {
        return LoopbackServer::Answer(404, "no such page");
    }
    if (is("/old")) {
        // The client has to follow the Location header with a second request, which then gets the
        // answer of "/ok".
        return LoopbackServer::Answer(302, "", "Location: /ok\r\n");
    }
    if (is("/big")) {
        return LoopbackServer::Answer(200, std::string(4096, 'b'));
    }
    if (is("/big-unsized")) {
        return LoopbackServer::Answer(200, std::string(4096, 'b'), "", false);
    }
    if (is("/echo")) {
        return LoopbackServer::Answer(200, "posted");
    }
    return std::nullopt;
}

class HttpTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the client goes first, while the server is still
    // running.
    LoopbackServer _server{&Route};
    // The cap on an answer's size in bytes; the 4096-byte bodies of Route exceed it and the other
    // answers stay below.
    Http _http{1024};
};

}  // namespace

TEST_F(HttpTest, AnAnswerCarriesItsStatusAndBody) {
    const struct {
        const char* path;
        long status;
        const char* body;
    } cases[] = {{"/ok", 200, "hello"}, {"/missing", 404, "no such page"}, {"/old", 200, "hello"}};
    for (const auto& c : cases) {
        const auto response = Fetch(_http, Get(_server.Url(c.path)));
        ASSERT_TRUE(response.has_value()) << c.path;
        EXPECT_TRUE(response->Arrived()) << response->error;
        EXPECT_EQ(response->status, c.status) << c.path;
        EXPECT_EQ(response->Text(), c.body) << c.path;
    }
}

TEST_F(HttpTest, PostSendsHeadersInOrderAndTheRawBody) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = _server.Url("/echo");
    request.headers = {
        {"Content-Type", "application/json;charset=utf-8"}, {"url", "connect"}, {"token", ""}};
    // The length is given because the body holds a zero byte, at which a plain literal would end
    // after 11 bytes: 11 for the JSON text, 2 control bytes and 3 letters make 16. The literal is
    // split after \x01 because the "e" of "end" would otherwise be read as another hex digit.
    request.body = std::string(
        "{\"k\":\"\xe6\xb8\xb8\"}\0\x01"
        "end",
        16);
    const auto response = Fetch(_http, request);
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->status, 200);

    const auto received = _server.Requests();
    ASSERT_EQ(received.size(), 1u);
    const std::string& text = received[0];
    // Searching backwards from position 0 can match at the very start only, so this tests the
    // request line as a prefix.
    EXPECT_EQ(text.rfind("POST /echo HTTP/1.1\r\n", 0), 0u) << text;
    const auto contentType = text.find("\r\nContent-Type: application/json;charset=utf-8\r\n");
    const auto url = text.find("\r\nurl: connect\r\n");
    // libcurl leaves out a header passed as a name and colon with no value, so an empty token
    // needs its special form to reach the server at all.
    const auto token = text.find("\r\ntoken:\r\n");
    ASSERT_NE(contentType, std::string::npos) << text;
    ASSERT_NE(url, std::string::npos) << text;
    ASSERT_NE(token, std::string::npos) << text;
    EXPECT_LT(contentType, url);
    EXPECT_LT(url, token);
    EXPECT_EQ(text.find("Expect:"), std::string::npos) << text;
    // Compares the tail by length, so the zero byte inside the body is checked as well.
    EXPECT_EQ(text.substr(text.size() - request.body.size()), request.body);
}

TEST_F(HttpTest, ATransferThatTakesTooLongFailsWithItsTimeOut) {
    const auto response = Fetch(_http, Get(_server.Url("/never"), 0.2));
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->Arrived());
    EXPECT_NE(response->error.find("timed out"), std::string::npos) << response->error;
    // No status line arrived, so the status stays 0.
    EXPECT_EQ(response->status, 0);
}

TEST_F(HttpTest, ARefusedConnectionFailsWithoutStatus) {
    const auto url = "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/ok";
    const auto response = Fetch(_http, Get(url));
    ASSERT_TRUE(response.has_value());
    EXPECT_FALSE(response->Arrived());
    EXPECT_FALSE(response->error.empty());
    EXPECT_EQ(response->status, 0);
    EXPECT_TRUE(response->body.empty());
}

TEST_F(HttpTest, AnswersLargerThanTheCapFail) {
    // The first answer announces its 4096 bytes in a header. The second has no length, so its size
    // shows only as the bytes come in. In both cases the body is dropped whole instead of being
    // handed over cut off.
    for (const char* path : {"/big", "/big-unsized"}) {
        const auto response = Fetch(_http, Get(_server.Url(path)));
        ASSERT_TRUE(response.has_value()) << path;
        EXPECT_EQ(response->error, "response larger than 1024 bytes") << path;
        EXPECT_TRUE(response->body.empty()) << path;
    }
}

TEST_F(HttpTest, RequestsThatCannotBeSentSafelyFailThroughTheirHandler) {
    HttpRequest injected = Get(_server.Url("/ok"));
    // Sent as it stands, the line break would end the token header and start a second one.
    injected.headers = {{"token", "abc\r\nX-Injected: 1"}};
    HttpRequest badName = Get(_server.Url("/ok"));
    // A colon ends a header's name, so this would go out as a header "to" with another value.
    badName.headers = {{"to:ken", "abc"}};
    const struct {
        HttpRequest request;
        const char* error;
    } cases[] = {{injected, "invalid request header"},
                 {badName, "invalid request header"},
                 {Get("file:///etc/hostname"), ""},
                 {Get("ftp://127.0.0.1/x"), ""}};
    for (const auto& c : cases) {
        const auto response = Fetch(_http, c.request);
        ASSERT_TRUE(response.has_value()) << c.request.url;
        EXPECT_FALSE(response->Arrived()) << c.request.url;
        EXPECT_TRUE(response->body.empty()) << c.request.url;
        // An empty text in the table means that only the failure counts, not its wording.
        if (*c.error != '\0') {
            EXPECT_EQ(response->error, c.error);
        }
    }
    // Two of the requests named this server, so an empty list shows they were refused before
    // anything was sent.
    EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(HttpTest, ACancelledRequestNeverCallsItsHandler) {
    bool called = false;
    const auto id =
        _http.Send(Get(_server.Url("/never")), [&](const HttpResponse&) { called = true; });
    _http.Poll();
    EXPECT_TRUE(_http.Cancel(id));
    // The first call removed the request, so its id no longer names one.
    EXPECT_FALSE(_http.Cancel(id));
    EXPECT_EQ(_http.PendingCount(), 0u);
    for (int i = 0; i < 10; ++i) {
        _http.Poll();
    }
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, AHandlerMayCancelAnotherRequestThatFinishedInTheSamePoll) {
    // Both fail at once (bad header), so both are ready in the same Poll.
    HttpRequest bad = Get(_server.Url("/ok"));
    bad.headers = {{"x", "\n"}};
    bool secondCalled = false;
    engine::HttpRequestId second = 0;
    // The handler captures second by reference because that id exists only after the next Send.
    // This works since no handler runs before Poll, by which time second is set.
    _http.Send(bad, [&](const HttpResponse&) { EXPECT_TRUE(_http.Cancel(second)); });
    second = _http.Send(bad, [&](const HttpResponse&) { secondCalled = true; });
    _http.Poll();
    EXPECT_FALSE(secondCalled);
    EXPECT_EQ(_http.PendingCount(), 0u);
}

TEST_F(HttpTest, WaitingForAnAnswerLeavesItsHandlerToTheNextPoll) {
    std::optional<HttpResponse> outcome;
    _http.Send(Get(_server.Url("/ok")), [&](const HttpResponse& response) { outcome = response; });
    EXPECT_EQ(_http.RunningCount(), 1u);
    ASSERT_TRUE(_http.WaitForAnswer(10));
    EXPECT_FALSE(outcome.has_value()) << "the handler runs inside Poll only";
    // A finished request no longer counts as running, but it stays pending until Poll has called
    // its handler.
    EXPECT_EQ(_http.RunningCount(), 0u);
    EXPECT_EQ(_http.PendingCount(), 1u);
    _http.Poll();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->Text(), "hello");
}

TEST_F(HttpTest, WaitingForAnAnswerThatDoesNotComeEndsAtItsDeadline) {
    _http.Send(Get(_server.Url("/never")), [](const HttpResponse&) {});
    EXPECT_FALSE(_http.WaitForAnswer(0.05));
    EXPECT_EQ(_http.RunningCount(), 1u) << "the request is still under way";
    EXPECT_FALSE(Http().WaitForAnswer(1)) << "a client with nothing under way returns at once";
}

TEST_F(HttpTest, HeldRequestsStartInTheirOrderOnceReleased) {
    _http.Hold();
    std::vector<std::string> answered;
    _http.Send(Get(_server.Url("/ok")),
               [&](const HttpResponse& r) { answered.push_back(r.Text()); });
    const auto cancelled = _http.Send(
        Get(_server.Url("/ok")), [&](const HttpResponse&) { answered.push_back("cancelled"); });
    _http.Send(Get(_server.Url("/missing")),
               [&](const HttpResponse& r) { answered.push_back(r.Text()); });
    EXPECT_EQ(_http.RunningCount(), 0u) << "nothing starts while held";
    EXPECT_FALSE(_http.WaitForAnswer(0.05));
    _http.Poll();
    EXPECT_TRUE(answered.empty());
    EXPECT_TRUE(_server.Requests().empty()) << "nothing reached the server";
    EXPECT_TRUE(_http.Cancel(cancelled));
    // Three requests were held and one was cancelled, which leaves two to start on release.
    EXPECT_EQ(_http.PendingCount(), 2u);
    _http.Release();
    EXPECT_EQ(_http.RunningCount(), 2u);
    // Sent after the release: starts at once.
    EXPECT_TRUE(Fetch(_http, Get(_server.Url("/ok"))).has_value());
    // Fetch expects nothing to be pending when it returns, so both answers should be in already;
    // the loop is bounded in case they are not.
    for (int i = 0; i < kMaxPolls && answered.size() < 2; ++i) {
        _http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The server handles one connection at a time, so answers arrive in the order the requests
    // were started, and the cancelled one leaves no entry.
    EXPECT_EQ(answered, (std::vector<std::string>{"hello", "no such page"}));
}
