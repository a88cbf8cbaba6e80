// Several zeph-services processes on one PostgreSQL database, as behind a load balancer: a burst
// of the same withdrawals and videos spread over three processes pays each id once, charges it
// once and keeps the daily coin limit; a process killed in the middle of a burst leaves a ledger
// whose payments and balances agree.
#include "ServiceExchange.h"
#include "ServicesProcess.h"
#include "config/BuildSettings.h"
#include "engine/resources/Resources.h"
#include "services/AccountStore.h"
#include "services/GameServer.h"
#include "services/MessageCipher.h"
#include "services/PostgresConnection.h"
#include "services/PostgresStores.h"
#include "tests/support/LoopbackSocket.h"
#include "tests/support/PostgresServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace services {
namespace {

using engine::Json;

// Option 1 once for 3 coins; option 2 three times for 10, 20 and 30; option 4 once for 40.
constexpr const char* kCashOut = R"([
    {"id": 1, "amount": 0.3, "costAdCoin": "3", "maxCount": -1},
    {"id": 2, "amount": 1.0, "costAdCoin": "10,20,30", "maxCount": 3},
    {"id": 4, "amount": 5.0, "costAdCoin": "40", "maxCount": 1}])";
// The cash-out ids in unlock order, and what all of them cost.
const std::vector<std::string> kIds = {"101", "201", "202", "203", "401"};
// 3 + 10 + 20 + 30 + 40, the costs in kCashOut; it must change along with that table.
constexpr std::int32_t kAllCosts = 103;
// At least two are needed: the second test kills process 0 and goes on with the others.
constexpr int kProcesses = 3;

// A session opened by "connect".
struct Session {
    // Sent as the `token` header of the session's messages.
    std::string token;
    // Seals the session's messages and opens their answers, in place of the message key used for
    // "connect".
    std::string key;
};

class ServicesClusterTest : public testing::Test {
protected:
    // One database server is shared by the tests of the suite. Should it not be running, SetUp
    // fails each test with the server's own error.
    static void SetUpTestSuite() {
        PostgresStores::Install();
        server = std::make_unique<zeph_test::PostgresServer>();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->Running()) << server->Error();
        // The counter is static because each test has a fixture object of its own. The names
        // cluster1, cluster2 and so on keep one test's accounts and payments out of the next.
        const std::string name = "cluster" + std::to_string(++databases);
        ASSERT_TRUE(server->CreateDatabase(name));
        url = server->Url(name);
        const std::string settings = (engine::Resources::Root() / "settings.json").string();
        const auto loaded = zeph::BuildSettings::Load(settings);
        ASSERT_TRUE(loaded);
        // Taken from the same settings file the processes are given, so that what Connect seals
        // can be opened by them.
        messageKey = loaded->messageKey;
        // Written before the processes start, as they are pointed at this folder on their command
        // line.
        folder.Write("tables/WithDraw.json", kCashOut);
        // The processes start together: the first to take the schema lock creates the tables.
        for (int i = 0; i < kProcesses; ++i) {
            processes.push_back(
                std::make_unique<services_test::ServicesProcess>(std::vector<std::string>{
                    ZEPH_SERVICES_PROGRAM, "--port", "0", "--settings", settings, "--db", url,
                    "--realname-db", url, "--tables", (folder.Path() / "tables").string(),
                    "--config-version", "1"}));
        }
        // Waits for all three, so a process that fails to start ends the test here and not in the
        // middle of a burst.
        for (const auto& process : processes) {
            ASSERT_FALSE(process->Url().empty()) << "a process did not start";
        }
        std::string error;
        // The test's own way into the database. Accounts are seeded and checked through it, so the
        // checks don't rest on what the processes answer.
        store = AccountStore::Open(url, error);
        ASSERT_TRUE(store) << error;
    }

    // A bound account with `coins` advertisement coins.
    void Seed(const std::string& player, std::int32_t coins) const {
        // The ids differ from player to player because they are made from the player's name. A
        // failed ASSERT here returns from Seed only; the test itself goes on.
        ASSERT_TRUE(store->Save({.playerId = player,
                                 .gameId = "g",
                                 .adCoin = coins,
                                 .adCount = 0,
                                 .openId = "o-" + player,
                                 .userId = "u-" + player}));
    }

    // Connects a player through process `process`.
    Session Connect(const std::string& player, int process) const {
        const auto answer = services_test::Exchange(
            processes[process]->Url(), "POST", "/connect", "",
            MessageCipher::Encrypt(messageKey, Json{{"playerId", player}}.dump()));
        EXPECT_EQ(answer.status, 200);
        // The answer is wrapped twice: the decrypted envelope is JSON, and its `msg` is a string
        // that holds JSON again. If decryption fails, the "{}" defaults lead to an empty token and
        // key instead of an exception.
        const auto plain = MessageCipher::Decrypt(messageKey, answer.body);
        const Json msg = Json::parse(Json::parse(plain.value_or("{}")).value("msg", "{}"));
        return {msg.value("token", ""), msg.value("signKey", "")};
    }

    // The answer of a session message sent to `processUrl`; nullopt when none came (the process
    // is gone) or it was no success.
    static std::optional<Json> Send(const std::string& processUrl, const Session& session,
                                    const std::string& id, const Json& body) {
        // Speaks over a bare socket so that a connection refused or cut off by a killed process
        // turns into nullopt, which the burst can expect, and not into a failed check.
        zeph_test::LoopbackSocket socket(zeph_test::LoopbackSocket::PortOf(processUrl));
        const std::string sealed = MessageCipher::Encrypt(session.key, body.dump());
        if (!socket.Connected() ||
            !socket.Send("POST /" + id + " HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: " + session.token +
                         "\r\nContent-Length: " + std::to_string(sealed.size()) +
                         "\r\nConnection: close\r\n\r\n" + sealed)) {
            return std::nullopt;
        }
        // The request asks for the connection to be closed, so reading to the end gives the whole
        // answer.
        const std::string text = socket.ReadUntilClosed().value_or("");
        const auto end = text.find("\r\n\r\n");
        if (zeph_test::LoopbackSocket::StatusOf(text) != 200 || end == std::string::npos) {
            return std::nullopt;
        }
        // Skips the four bytes of the blank line that ends the head. If the body can't be
        // decrypted, the envelope is an empty object, its status isn't "success" and the result is
        // nullopt.
        const auto plain = MessageCipher::Decrypt(session.key, text.substr(end + 4));
        const Json envelope = plain ? Json::parse(*plain) : Json::object();
        if (envelope.value("status", "") != "success") {
            return std::nullopt;
        }
        return Json::parse(envelope.value("msg", "{}"));
    }

    // The coins a player's videos earned today by the store's count.
    std::int64_t EarnedToday(const std::string& player) const {
        std::string error;
        const auto db = PostgresConnection::Connect(url, error);
        EXPECT_TRUE(db) << error;
        // The sum takes in all the player's days, so a test that runs past midnight still
        // balances; the database is new for each test, so nothing older is in it. A player without
        // rows gives 0, and -1 stands for a failed connection or an unreadable result.
        return db ? db->Run(
                          "SELECT COALESCE(SUM(coins), 0) FROM ad_coin_days WHERE"
                          " player_id = $1",
                          {player})
                        .Int(0, 0)
                        .value_or(-1)
                  : -1;
    }

    // A player's stored account.
    ServerAccount AccountOf(const std::string& player) const {
        // Starts out empty, so a player without an account yields a default one, which then fails
        // the caller's comparison of coins.
        std::optional<ServerAccount> account;
        EXPECT_TRUE(store->Find(player, account));
        return account.value_or(ServerAccount{});
    }

    static inline std::unique_ptr<zeph_test::PostgresServer> server;
    static inline int databases = 0;
    // Declared before `processes`, so it is destroyed after them and their tables stay in place
    // until then.
    const zeph_test::TempFolder folder;
    std::string url;
    std::string messageKey;
    std::vector<std::unique_ptr<services_test::ServicesProcess>> processes;
    std::unique_ptr<AccountStore> store;
};

// One message of a burst.
struct Message {
    std::string player;
    // The request path without its leading slash, which Send adds.
    std::string id;
    Json body;
    // Index into `processes`.
    int process;
};

TEST_F(ServicesClusterTest, TheSameWithdrawalsSpreadOverThreeProcessesArePaidAndChargedOnce) {
    constexpr int kPlayers = 4;
    constexpr int kWithdrawalsEach = 50;  // 200 withdrawals of the same id in all
    // Ten more than can earn coins, so the burst runs past the daily limit.
    constexpr int kVideosEach = GameServer::kDailyAdCoinLimit + 10;
    constexpr std::int32_t kCoins = 100;
    std::map<std::string, Session> sessions;
    std::vector<Message> burst;
    for (int p = 0; p < kPlayers; ++p) {
        const std::string player = "p-" + std::to_string(p);
        Seed(player, kCoins);
        // One session, used on every process: it is kept in the database.
        sessions[player] = Connect(player, p % kProcesses);
        for (int i = 0; i < kWithdrawalsEach + kVideosEach; ++i) {
            // The even i below 100 are withdrawals, 0, 2, ..., 98, which makes 50; the rest are
            // videos. To reach i = 98 there must be at least 49 videos, so the daily limit must
            // not fall below 39.
            const bool withdrawal = i % 2 == 0 && i / 2 < kWithdrawalsEach;
            burst.push_back({player, withdrawal ? "withdraw" : "addadcount",
                             withdrawal ? Json{{"withdrawId", "101"}}
                                        : Json{{"adType", 1}, {"aAdInfo", Json::object()}},
                             static_cast<int>(burst.size() % kProcesses)});
        }
    }
    // The threads share this cursor. Its atomic increment hands each message to exactly one of
    // them, and a thread ends once it draws an index past the burst.
    std::atomic<std::size_t> next = 0;
    std::atomic<int> paidAnswers = 0;
    std::atomic<int> countedAnswers = 0;
    std::atomic<int> failures = 0;
    std::vector<std::thread> senders;
    for (int t = 0; t < 32; ++t) {
        senders.emplace_back([&] {
            for (std::size_t i = next++; i < burst.size(); i = next++) {
                const Message& m = burst[i];
                // `burst` and `sessions` are only read while the threads run, so they need no
                // lock; at() can't insert, as operator[] could.
                const auto answer =
                    Send(processes[m.process]->Url(), sessions.at(m.player), m.id, m.body);
                if (!answer) {
                    ++failures;
                } else if (m.id == "withdraw" && answer->value("success", false)) {
                    // A withdrawal answered without success adds to neither counter and shows up
                    // below as a missing paid answer.
                    ++paidAnswers;
                } else if (answer->value("counted", false)) {
                    ++countedAnswers;
                }
            }
        });
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(paidAnswers, kPlayers * kWithdrawalsEach) << "a repeat is answered as paid";
    // Videos past the daily limit are still counted; they just earn nothing.
    EXPECT_EQ(countedAnswers, kPlayers * kVideosEach);
    for (int p = 0; p < kPlayers; ++p) {
        const std::string player = "p-" + std::to_string(p);
        SCOPED_TRACE(player);
        const std::vector<Payment> ledger = store->Payments(player);
        // Fifty paid answers, but one payment in the ledger.
        ASSERT_EQ(ledger.size(), 1U);
        EXPECT_EQ(ledger[0].withdrawId, "101");
        const ServerAccount account = AccountOf(player);
        // 100 - 3 plus the limit. Charging a repeat again would lower it, and a limit kept
        // separately by each process would raise it.
        EXPECT_EQ(account.adCoin, kCoins - 3 + GameServer::kDailyAdCoinLimit)
            << "charged once, and the daily limit held across the processes";
        EXPECT_EQ(account.adCount, kVideosEach);
    }
}

TEST_F(ServicesClusterTest, AProcessKilledDuringABurstLeavesPaymentsAndBalancesInAgreement) {
    constexpr int kPlayers = 4;
    // Far more than the 103 coins all withdrawals cost, so none can fail for want of coins.
    constexpr std::int32_t kCoins = 1000;
    std::map<std::string, Session> sessions;
    for (int p = 0; p < kPlayers; ++p) {
        const std::string player = "p-" + std::to_string(p);
        Seed(player, kCoins);
        // Players 0 to 3 connect through processes 1, 2, 1 and 2. Process 0, the one killed later,
        // opens no session.
        sessions[player] = Connect(player, 1 + p % (kProcesses - 1));
    }
    std::atomic<bool> stop = false;
    std::atomic<int> answered = 0;
    std::vector<std::thread> senders;
    for (int t = 0; t < 12; ++t) {
        // `t` is captured by value because the loop goes on changing it while the thread runs.
        senders.emplace_back([&, t] {
            // Twelve threads for four players, so three threads compete for each account; player 0
            // has threads 0, 4 and 8.
            const std::string player = "p-" + std::to_string(t % kPlayers);
            for (int round = 0; !stop; ++round) {
                // Each thread moves on to the next process every round. After the kill, one round
                // in three finds nobody there, yields nullopt and the thread goes on.
                const std::string at = processes[(t + round) % kProcesses]->Url();
                const bool video = round % 3 == 2;
                const auto answer = Send(at, sessions.at(player), video ? "addadcount" : "withdraw",
                                         video ? Json{{"adType", 1}, {"aAdInfo", Json::object()}}
                                               : Json{{"withdrawId", kIds[round % kIds.size()]}});
                // Counts answers, whatever they say about payment; the ledger is checked once the
                // threads are done.
                answered += answer ? 1 : 0;
            }
        });
    }
    // Killed once the burst is under way: its open transactions die with its connection.
    while (answered < 60) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    processes[0]->Kill();
    // Lets the burst go on for a while against the two survivors and the dead process.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop = true;
    for (std::thread& sender : senders) {
        sender.join();
    }
    for (int p = 0; p < kPlayers; ++p) {
        const std::string player = "p-" + std::to_string(p);
        SCOPED_TRACE(player);
        // Reads the store anew at each call, so it can be asked before and after the last
        // payments. With 101 and 201 paid and 5 coins earned, the balance must be 1000 + 5 - 13 =
        // 992.
        const auto balanced = [&] {
            std::int64_t costs = 0;
            for (const Payment& payment : store->Payments(player)) {
                costs += payment.adCoinCost;
            }
            return AccountOf(player).adCoin == kCoins + EarnedToday(player) - costs;
        };
        EXPECT_TRUE(balanced()) << "every payment charged once, every earned coin kept";
        // The survivors pay what is left, once each.
        for (const std::string& id : kIds) {
            // Goes through the ids in unlock order. Those already paid during the burst must be
            // answered with success too, without a second charge.
            const auto answer =
                Send(processes[1]->Url(), sessions.at(player), "withdraw", {{"withdrawId", id}});
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->value("success", false), true) << id;
        }
        std::vector<std::string> paid;
        for (const Payment& payment : store->Payments(player)) {
            paid.push_back(payment.withdrawId);
        }
        // Comparing the whole list catches a missing payment, a double one and a wrong order
        // alike.
        EXPECT_EQ(paid, kIds);
        EXPECT_TRUE(balanced());
        EXPECT_EQ(AccountOf(player).adCoin, kCoins + EarnedToday(player) - kAllCosts);
    }
    // Starts at 1, as process 0 was killed and has no clean end to check.
    for (int i = 1; i < kProcesses; ++i) {
        EXPECT_EQ(processes[i]->Stop(), 0) << "a survivor ends cleanly";
    }
}

}  // namespace
}  // namespace services
