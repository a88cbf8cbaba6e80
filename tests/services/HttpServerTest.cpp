// The services' HTTP layer on loopback: keep-alive, handlers that throw, size limits, refused
// requests (which never reach the handler), the deadlines of a connection and the cap on
// connections; after each refusal the server goes on serving. Requests read alike whether their
// bytes come at once or one by one.
#include "services/HttpServer.h"

#include "tests/support/LoopbackSocket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace services {
namespace {

using zeph_test::LoopbackSocket;

// Seconds a connection may stay silent in these tests.
constexpr int kShortTimeout = 1;

class HttpServerTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(0, error)) << error;
    }

    // The answer to raw request bytes sent on a new connection, read until the server closes it.
    std::string Exchange(std::string_view bytes) {
        LoopbackSocket socket(server.Port());
        EXPECT_TRUE(socket.Send(bytes));
        return socket.ReadUntilClosed().value_or("(still open)");
    }

    // The status of a plain GET that asks the server to close the connection after it.
    int Fetch(const std::string& target) {
        return LoopbackSocket::StatusOf(
            Exchange("GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    }

    // The same bytes sent at once and one by one, each on a connection of its own: both
    // answers, read until the server closes the connection.
    std::pair<std::string, std::string> WholeAndByteByByte(std::string_view bytes) {
        const std::string whole = Exchange(bytes);
        LoopbackSocket socket(server.Port());
        for (const char byte : bytes) {
            EXPECT_TRUE(socket.Send(std::string_view(&byte, 1)));
            // A pause now and then lets the server read what came before on its own.
            if (&byte - bytes.data() < 64) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return {whole, socket.ReadUntilClosed().value_or("(still open)")};
    }

    std::atomic<int> handled = 0;  // requests that reached the handler
    HttpServer server{[this](const HttpServerRequest& request) -> HttpServerResponse {
                          ++handled;
                          if (request.target == "/throw") {
                              throw std::runtime_error("a handler failed");
                          }
                          return {.status = 200,
                                  .contentType = "text/plain",
                                  .body = request.method + " " + request.target + " " +
                                          std::to_string(request.body.size()) + " " + request.body};
                      },
                      kShortTimeout};
};

TEST_F(HttpServerTest, ServesSeveralRequestsOnOneConnection) {
    LoopbackSocket socket(server.Port());
    ASSERT_TRUE(socket.Send("POST /a HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc"));
    const std::string first = socket.ReadAnswer();
    EXPECT_NE(first.find("POST /a 3"), std::string::npos) << first;
    ASSERT_TRUE(socket.Send("GET /b HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    const std::string second = socket.ReadUntilClosed().value_or("");
    EXPECT_NE(second.find("GET /b 0"), std::string::npos) << second;
}

TEST_F(HttpServerTest, ServesTheLongestTargetAccepted) {
    EXPECT_EQ(Fetch("/" + std::string(HttpServer::kMaxTargetBytes - 1, 'a')), 200);
}

TEST_F(HttpServerTest, AHandlerThatThrowsIsAnswered500AndTheServerGoesOn) {
    EXPECT_EQ(Fetch("/throw"), 500);
    EXPECT_EQ(Fetch("/after"), 200);
}

struct Refused {
    const char* name;
    std::string request;
    int status;
};

class HttpServerRefusalTest : public HttpServerTest, public testing::WithParamInterface<Refused> {};

TEST_P(HttpServerRefusalTest, IsAnsweredWithItsStatusAndTheServerGoesOn) {
    EXPECT_EQ(LoopbackSocket::StatusOf(Exchange(GetParam().request)), GetParam().status);
    EXPECT_EQ(handled, 0) << "a refused request reached the handler";
    EXPECT_EQ(Fetch("/after"), 200);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, HttpServerRefusalTest,
    testing::Values(
        Refused{"BodyLargerThanTheCap",
                "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                    std::to_string(HttpServer::kMaxRequestBytes + 1) + "\r\n\r\n" +
                    std::string(HttpServer::kMaxRequestBytes + 1, 'a'),
                413},
        Refused{"TargetLongerThanTheCap",
                "GET /" + std::string(HttpServer::kMaxTargetBytes, 'a') +
                    " HTTP/1.1\r\nHost: x\r\n\r\n",
                414},
        Refused{
            "ChunkedBody",
            "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
            411},
        Refused{
            "CompressedBody",
            "POST / HTTP/1.1\r\nHost: x\r\nContent-Encoding: gzip\r\nContent-Length: 1\r\n\r\na",
            415},
        Refused{"NotHttp", "HELLO\r\n\r\n", 400},
        Refused{"TargetNotAPath",
                "POST )/che:ckaudit HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}", 400},
        Refused{"HeadLargerThanTheCap",
                "GET / HTTP/1.1\r\nHost: x\r\nX-Pad: " +
                    std::string(HttpServer::kMaxHeadBytes, 'p') + "\r\n\r\n",
                431},
        Refused{"MethodNotServed", "PUT / HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 405}),
    [](const auto& param) { return std::string(param.param.name); });

struct Sent {
    const char* name;
    std::string bytes;
    int status;  // of the first answer; 0: none
};

class HttpServerSplitTest : public HttpServerTest, public testing::WithParamInterface<Sent> {};

TEST_P(HttpServerSplitTest, BytesSentOneByOneAreAnsweredAsWhenSentAtOnce) {
    const auto [whole, byByte] = WholeAndByteByByte(GetParam().bytes);
    EXPECT_EQ(LoopbackSocket::StatusOf(whole), GetParam().status) << whole;
    EXPECT_EQ(byByte, whole);
}

const std::string kClose = "Host: x\r\nConnection: close\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Requests, HttpServerSplitTest,
    testing::Values(
        Sent{"Get", "GET /a?b=c HTTP/1.1\r\n" + kClose, 200},
        Sent{"PostWithABody", "POST /connect HTTP/1.1\r\nContent-Length: 5\r\n" + kClose + "hello",
             200},
        Sent{
            "TwoBackToBack",
            "POST /a HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\n\r\nzGET /b HTTP/1.1\r\n" + kClose,
            200},
        Sent{"OldVersion", "GET /old HTTP/1.0\r\n\r\n", 200},
        Sent{"NotAPath", "POST )/che:ckaudit HTTP/1.1\r\nContent-Length: 1\r\n" + kClose + "a",
             400},
        Sent{"Chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n" + kClose + "0\r\n\r\n",
             411},
        Sent{"ServedThenRefused", "GET /a HTTP/1.1\r\nHost: x\r\n\r\nGET a HTTP/1.1\r\n\r\n", 200},
        Sent{"HalfAHead", "POST /a HTTP/1.1\r\nContent-Le", 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HttpServerTest, ABodyHeldBackForContinueIsAskedForAndRead) {
    LoopbackSocket socket(server.Port());
    ASSERT_TRUE(socket.Send(
        "POST /c HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n"));
    EXPECT_EQ(LoopbackSocket::StatusOf(socket.ReadAnswer()), 100);
    ASSERT_TRUE(socket.Send("abc"));
    const std::string answer = socket.ReadAnswer();
    EXPECT_EQ(LoopbackSocket::StatusOf(answer), 200);
    EXPECT_NE(answer.find("POST /c 3 abc"), std::string::npos) << answer;
}

TEST_F(HttpServerTest, AConnectionIsClosedAfterItsLastAllowedRequest) {
    LoopbackSocket socket(server.Port());
    for (std::size_t i = 1; i < HttpServer::kMaxRequestsPerConnection; ++i) {
        ASSERT_TRUE(socket.Send("GET /a HTTP/1.1\r\nHost: x\r\n\r\n"));
        ASSERT_EQ(LoopbackSocket::StatusOf(socket.ReadAnswer()), 200) << "request " << i;
    }
    ASSERT_TRUE(socket.Send("GET /last HTTP/1.1\r\nHost: x\r\n\r\n"));
    const std::optional<std::string> last = socket.ReadUntilClosed();
    ASSERT_TRUE(last.has_value());
    EXPECT_NE(last->find("Connection: close"), std::string::npos) << *last;
    EXPECT_NE(last->find("GET /last"), std::string::npos) << *last;
}

TEST_F(HttpServerTest, AConnectionThatFallsSilentIsClosed) {
    LoopbackSocket halfARequest(server.Port());
    ASSERT_TRUE(halfARequest.Send("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc"));
    LoopbackSocket nothing(server.Port());
    // Bounded far above the time-out: the server closes both, whatever they were sending.
    EXPECT_TRUE(halfARequest.ReadUntilClosed(std::chrono::seconds(10 * kShortTimeout)));
    EXPECT_TRUE(nothing.ReadUntilClosed(std::chrono::seconds(10 * kShortTimeout)));
    EXPECT_EQ(Fetch("/after"), 200);
}

// A running server answering every request with 200, within `limits`.
std::unique_ptr<HttpServer> Serve(const HttpServer::Limits& limits) {
    auto server = std::make_unique<HttpServer>(
        [](const HttpServerRequest&) { return HttpServerResponse{}; }, limits);
    std::string error;
    EXPECT_TRUE(server->Start(0, error)) << error;
    return server;
}

// Deadlines far longer than the tests wait, but for the one each test tries.
constexpr HttpServer::Limits kPatient{.head = std::chrono::seconds(60),
                                      .body = std::chrono::seconds(60),
                                      .idle = std::chrono::seconds(60),
                                      .answer = std::chrono::seconds(60),
                                      .maxConnections = HttpServer::kMaxConnections};

TEST(HttpServer, AHeadStillArrivingAtItsDeadlineIsClosedThoughBytesKeepComing) {
    HttpServer::Limits limits = kPatient;
    limits.head = std::chrono::seconds(1);
    const auto server = Serve(limits);
    LoopbackSocket slow(server->Port());
    const std::string head = "GET /" + std::string(200, 'a');
    std::size_t sent = 0;
    std::optional<std::string> closed;
    // A byte every 100 ms, each well within any silence allowed, for at most 20 s.
    while (!closed && sent < head.size() && slow.Send(head.substr(sent, 1))) {
        ++sent;
        closed = slow.ReadUntilClosed(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(closed.has_value()) << "still open after " << sent << " bytes";
    EXPECT_EQ(*closed, "") << "closed without an answer";
    EXPECT_LT(sent, head.size());
}

TEST(HttpServer, AConnectionIdleAfterAnAnswerIsClosedAfterTheIdleTime) {
    HttpServer::Limits limits = kPatient;
    limits.idle = std::chrono::seconds(1);
    const auto server = Serve(limits);
    LoopbackSocket idle(server->Port());
    LoopbackSocket silent(server->Port());
    ASSERT_TRUE(idle.Send("GET /a HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(LoopbackSocket::StatusOf(idle.ReadAnswer()), 200);
    EXPECT_TRUE(idle.ReadUntilClosed(std::chrono::seconds(20)).has_value());
    // A connection that never sent a byte waits for its head's deadline, not the idle time.
    ASSERT_TRUE(silent.Send("G"));
    EXPECT_FALSE(silent.ReadUntilClosed(std::chrono::milliseconds(100)).has_value());
}

TEST(HttpServer, ConnectionsBeyondTheCapAreClosedAtOnceAndServedOnceOthersEnd) {
    HttpServer::Limits limits = kPatient;
    limits.maxConnections = 4;
    const auto server = Serve(limits);
    std::vector<std::unique_ptr<LoopbackSocket>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<LoopbackSocket>(server->Port()));
        ASSERT_TRUE(held.back()->Send("GET /a HTTP/1.1\r\nHost: x\r\n\r\n"));
        ASSERT_EQ(LoopbackSocket::StatusOf(held.back()->ReadAnswer()), 200);
    }
    LoopbackSocket beyond(server->Port());
    EXPECT_EQ(beyond.ReadUntilClosed(std::chrono::seconds(20)), "");
    held.pop_back();
    // The server sees the held connection end in its own time; until then a new one is closed.
    int served = 0;
    for (int attempt = 0; attempt < 200 && served == 0; ++attempt) {
        LoopbackSocket fresh(server->Port());
        fresh.Send("GET /b HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        if (LoopbackSocket::StatusOf(fresh.ReadUntilClosed().value_or("")) == 200) {
            ++served;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    EXPECT_EQ(served, 1);
    for (const auto& open : held) {
        ASSERT_TRUE(open->Send("GET /c HTTP/1.1\r\nHost: x\r\n\r\n"));
        EXPECT_EQ(LoopbackSocket::StatusOf(open->ReadAnswer()), 200) << "the held ones stay served";
    }
}

// Holds handlers until opened.
class Gate {
public:
    // Waits until the gate is open.
    void Pass() {
        ++_waiting;
        std::unique_lock lock(_mutex);
        _opened.wait(lock, [this] { return _open; });
    }
    // Lets every handler through, now and later.
    void Open() {
        {
            const std::lock_guard lock(_mutex);
            _open = true;
        }
        _opened.notify_all();
    }
    // Handlers that have reached the gate.
    int Waiting() const { return _waiting; }

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
    std::atomic<int> _waiting = 0;
};

TEST(HttpServer, HandlersThatBlockStallNoReadingWritingOrAccepting) {
    Gate gate;
    HttpServer server(
        [&gate](const HttpServerRequest&) {
            gate.Pass();
            return HttpServerResponse{};
        },
        kPatient);
    // Opens the gate however the test ends, before the server waits for its handlers.
    const std::shared_ptr<void> opener(nullptr, [&gate](void*) { gate.Open(); });
    std::string error;
    ASSERT_TRUE(server.Start(0, error)) << error;
    // One request more than there are handler threads: every thread blocks, one request waits.
    std::vector<std::unique_ptr<LoopbackSocket>> waiting;
    for (std::size_t i = 0; i <= HttpServer::kHandlerThreads; ++i) {
        waiting.push_back(std::make_unique<LoopbackSocket>(server.Port()));
        ASSERT_TRUE(waiting.back()->Send("GET /a HTTP/1.1\r\nHost: x\r\n\r\n"));
    }
    const int threads = static_cast<int>(HttpServer::kHandlerThreads);
    for (int wait = 0; wait < 1000 && gate.Waiting() < threads; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(gate.Waiting(), threads);
    // A refusal needs no handler: it is read, answered and closed meanwhile.
    LoopbackSocket refused(server.Port());
    ASSERT_TRUE(refused.Send("GET nowhere HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(LoopbackSocket::StatusOf(refused.ReadUntilClosed().value_or("")), 400);
    gate.Open();
    int answered = 0;
    for (const auto& client : waiting) {
        answered += LoopbackSocket::StatusOf(client->ReadAnswer()) == 200 ? 1 : 0;
    }
    EXPECT_EQ(answered, static_cast<int>(waiting.size()));
}

TEST(HttpServer, StoppingEndsConnectionsWaitingForTheirNextRequest) {
    // Connections may stay silent far longer than the test waits for the server to close them.
    const auto started = Serve(kPatient);
    HttpServer& server = *started;
    LoopbackSocket idle(server.Port());
    ASSERT_TRUE(idle.Send("GET /a HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(LoopbackSocket::StatusOf(idle.ReadAnswer()), 200);
    server.Stop();
    EXPECT_TRUE(idle.ReadUntilClosed(std::chrono::seconds(10)));
    EXPECT_EQ(server.Port(), 0);
}

}  // namespace
}  // namespace services
