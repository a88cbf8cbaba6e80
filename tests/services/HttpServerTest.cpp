// The services' HTTP layer on loopback: keep-alive, handlers that throw, size limits, refused
// bodies and silent connections; after each refusal the server goes on serving.
#include "services/HttpServer.h"

#include "tests/support/LoopbackSocket.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

    HttpServer server{[](const HttpServerRequest& request) -> HttpServerResponse {
                          if (request.target == "/throw") {
                              throw std::runtime_error("a handler failed");
                          }
                          return {.status = 200,
                                  .contentType = "text/plain",
                                  .body = request.method + " " + request.target + " " +
                                          std::to_string(request.body.size())};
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
        Refused{"NotHttp", "HELLO\r\n\r\n", 400}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HttpServerTest, AConnectionThatFallsSilentIsClosed) {
    LoopbackSocket halfARequest(server.Port());
    ASSERT_TRUE(halfARequest.Send("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc"));
    LoopbackSocket nothing(server.Port());
    // Bounded far above the time-out: the server closes both, whatever they were sending.
    EXPECT_TRUE(halfARequest.ReadUntilClosed(std::chrono::seconds(10 * kShortTimeout)));
    EXPECT_TRUE(nothing.ReadUntilClosed(std::chrono::seconds(10 * kShortTimeout)));
    EXPECT_EQ(Fetch("/after"), 200);
}

TEST(HttpServer, StoppingEndsConnectionsWaitingForTheirNextRequest) {
    // Connections may stay silent far longer than the test waits for the server to close them.
    HttpServer server([](const HttpServerRequest&) { return HttpServerResponse{}; }, 60);
    std::string error;
    ASSERT_TRUE(server.Start(0, error)) << error;
    LoopbackSocket idle(server.Port());
    ASSERT_TRUE(idle.Send("GET /a HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(LoopbackSocket::StatusOf(idle.ReadAnswer()), 200);
    server.Stop();
    EXPECT_TRUE(idle.ReadUntilClosed(std::chrono::seconds(10)));
    EXPECT_EQ(server.Port(), 0);
}

}  // namespace
}  // namespace services
