// Connections that hold the services' HTTP server without finishing a request (500 sending a
// head slowly, 16 idle between requests) leave it free to answer fresh clients at once: each is
// answered long before any held connection's deadline could have freed anything, and the held
// ones are all still served when they finish.
#include "services/HttpServer.h"

#include "tests/support/LoopbackSocket.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <vector>

namespace services {
namespace {

using zeph_test::LoopbackSocket;

constexpr int kSlowClients = 500;
constexpr int kIdleClients = 16;
constexpr int kFreshClients = 20;

// Lets the process open both ends of every connection of the test.
bool RaiseOpenFileLimit(rlim_t needed) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return false;
    }
    limit.rlim_cur = limit.rlim_max;
    return setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= needed;
}

TEST(HttpServerLoad, FreshClientsAreAnsweredWhileSlowAndIdleConnectionsAreHeld) {
    if (!RaiseOpenFileLimit(2 * (kSlowClients + kIdleClients + kFreshClients) + 64)) {
        GTEST_SKIP() << "the open-file limit is too low for the test";
    }
    // The deadlines are far longer than the test: no held connection is let go by them, so only
    // an event-driven server answers the fresh clients.
    HttpServer server(
        [](const HttpServerRequest& request) {
            return HttpServerResponse{
                .status = 200, .contentType = "text/plain", .body = request.target};
        },
        HttpServer::Limits{.head = std::chrono::seconds(120),
                           .body = std::chrono::seconds(120),
                           .idle = std::chrono::seconds(120),
                           .answer = std::chrono::seconds(120),
                           .maxConnections = HttpServer::kMaxConnections});
    std::string error;
    ASSERT_TRUE(server.Start(0, error)) << error;

    const std::string head = "GET /slow HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    std::vector<std::unique_ptr<LoopbackSocket>> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        slow.push_back(std::make_unique<LoopbackSocket>(server.Port()));
        ASSERT_TRUE(slow.back()->Send(head.substr(0, 1))) << "slow client " << i;
    }
    std::vector<std::unique_ptr<LoopbackSocket>> idle;
    for (int i = 0; i < kIdleClients; ++i) {
        idle.push_back(std::make_unique<LoopbackSocket>(server.Port()));
        ASSERT_TRUE(idle.back()->Send("GET /idle HTTP/1.1\r\nHost: x\r\n\r\n"));
        ASSERT_EQ(LoopbackSocket::StatusOf(idle.back()->ReadAnswer()), 200) << "idle client " << i;
    }
    for (std::size_t sent = 1; sent < 8; ++sent) {
        for (const auto& client : slow) {
            ASSERT_TRUE(client->Send(head.substr(sent, 1)));
        }
    }

    // Every fresh client is answered well within the time it waits (far below the held
    // connections' deadlines).
    int answered = 0;
    for (int i = 0; i < kFreshClients; ++i) {
        LoopbackSocket fresh(server.Port());
        ASSERT_TRUE(fresh.Send("GET /fresh HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
        const auto answer = fresh.ReadUntilClosed(std::chrono::seconds(30));
        answered += answer && LoopbackSocket::StatusOf(*answer) == 200 ? 1 : 0;
    }
    EXPECT_EQ(answered, kFreshClients);

    // The held connections were kept, not dropped: each is served once it finishes.
    int slowServed = 0;
    for (const auto& client : slow) {
        ASSERT_TRUE(client->Send(head.substr(8)));
    }
    for (const auto& client : slow) {
        const auto answer = client->ReadUntilClosed(std::chrono::seconds(30));
        slowServed += answer && LoopbackSocket::StatusOf(*answer) == 200 ? 1 : 0;
    }
    EXPECT_EQ(slowServed, kSlowClients);
    int idleServed = 0;
    for (const auto& client : idle) {
        ASSERT_TRUE(client->Send("GET /again HTTP/1.1\r\nHost: x\r\n\r\n"));
        idleServed += LoopbackSocket::StatusOf(client->ReadAnswer()) == 200 ? 1 : 0;
    }
    EXPECT_EQ(idleServed, kIdleClients);
}

}  // namespace
}  // namespace services
