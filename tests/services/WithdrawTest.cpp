// The game server pays withdrawals by its own tables, ledger and evidence, over real HTTP on
// loopback: the pay rules with and without the videos and days they rest on, a retry paid once,
// the ledger and balances across a restart on the same SQLite file, duplicate requests at the
// same time, a server killed during a burst, WeChat identities bound once, sessions ended and
// expired, and files stored by earlier versions of the server.
#include "ServiceExchange.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "services/AccountStore.h"
#include "services/MessageCipher.h"
#include "services/ServicesHost.h"
#include "tests/support/LoopbackSocket.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace services {
namespace {

using engine::Json;
using services_test::ServiceAnswer;

// Seals only the "connect" exchange; every later message of a player is sealed with the key that
// "connect" returned.
constexpr const char* kKey = "5f3a9c1e7b2d4086";
constexpr const char* kSecret = "0c90cbd68b6d09161c98d5228cdd4dae";

// Option 1 once for 3 coins; option 2 three times for 10, 20 and 30; option 3 disabled; option 4
// once for 40.
constexpr const char* kCashOut = R"([
    {"id": 1, "amount": 0.3, "costAdCoin": "3", "maxCount": -1},
    {"id": 2, "amount": 1.0, "costAdCoin": "10,20,30", "maxCount": 3},
    {"id": 3, "amount": 2.0, "costAdCoin": "5", "maxCount": 0},
    {"id": 4, "amount": 5.0, "costAdCoin": "40", "maxCount": 1}])";
// Target 1 paid twice.
constexpr const char* kDailyBenefit = R"([
    {"id": 1, "amount": 0.5, "randomRatioMin": 0.1, "randomRatioMax": 0.2, "number": 2}])";
// Milestone 1 pays its actual amount.
constexpr const char* kSevenGoal = R"([
    {"id": 1, "maxProgress": 100, "amount": 5.0, "actualAmount": 4.5}])";

// Videos every seeded account has counted.
constexpr std::int32_t kAdCount = 7;
// Noon of the services' first day in the tests (2026-12-25 12:00 UTC), so that the local date
// is that day in any time zone near UTC.
constexpr std::int64_t kFirstDayNoon = 1798200000;
// Seconds in a day. Adding a multiple of it to noon gives noon of a later day, well away from a
// change of date.
constexpr std::int64_t kDay = 86400;

// A session opened by "connect".
struct Session {
    std::string token;  // sent in the "token" header
    std::string key;    // the session's message key
};

// Runs real services on a temporary accounts file and small tables, with a clock the tests move by
// hand. The helpers speak HTTP as a client does, while host.Server() shows the ledger and accounts
// from inside, so a test can compare what was answered with what was kept.
class WithdrawTest : public testing::Test {
protected:
    void SetUp() override {
        folder.Write("tables/WithDraw.json", kCashOut);
        folder.Write("tables/WithDrawVideo.json", kDailyBenefit);
        folder.Write("tables/SevenGoalWithDrawItem.json", kSevenGoal);
        options.messageKey = kKey;
        options.realNameAppSecret = kSecret;
        options.accountsFile = folder.Path() / "accounts.db";
        options.tablesFolder = folder.Path() / "tables";
        // The clock reads the fixture's own field at each call, so assigning to now moves the time
        // of a running server at once.
        options.clock = ServicesClock([this] { return now.load(); });
        // A failed ASSERT leaves only the function it stands in. The wrapper makes SetUp stop as
        // well, and the same holds for the other calls of Restart that use it.
        ASSERT_NO_FATAL_FAILURE(Restart());
    }

    // Stops the services and starts them again on the same files.
    void Restart() {
        // SetUp comes through here too, before anything was started, so Stop has to accept an idle
        // host. The helpers ask for the address at each request, so a port that changes with a
        // restart does no harm.
        host.Stop();
        std::string error;
        ASSERT_TRUE(host.Start(options, error)) << error;
    }

    // Writes a player's account into the accounts file as another writer of it would.
    void Seed(const std::string& player, std::int32_t adCoin, bool bound) const {
        std::string error;
        // This is a second store on the file, opened while the services may be running. It closes
        // at the end of the function, before the player connects.
        const auto store = AccountStore::Open(options.accountsFile, error);
        ASSERT_TRUE(store) << error;
        // The ids are made from the player's name because one identity may belong to one account
        // only; a shared constant would make the second bound account fail to save.
        ASSERT_TRUE(store->Save({.playerId = player,
                                 .gameId = "g",
                                 .adCoin = adCoin,
                                 .adCount = kAdCount,
                                 .openId = bound ? "o-" + player : "",
                                 .userId = bound ? "u-" + player : ""}));
    }

    // Reports `videos` watched videos of `kind` in a session.
    void Watch(const Session& session, int kind, int videos) const {
        for (int i = 0; i < videos; ++i) {
            // A missing "counted" reads as false, so a refused or unreadable answer fails here and
            // not later as a puzzling balance.
            ASSERT_EQ(Send(session, "addadcount", {{"adType", kind}, {"aAdInfo", Json::object()}})
                          .value("counted", false),
                      true);
        }
    }

    // The answer of "bindwechat" with these ids.
    bool Bind(const Session& session, const std::string& openId, const std::string& userId) const {
        return Send(session, "bindwechat", {{"userId", userId}, {"openId", openId}})
            .value("success", false);
    }

    // Connects a player.
    Session Connect(const std::string& player) const {
        // No session exists yet, so the request carries no token and is sealed with the common
        // key.
        const ServiceAnswer answer = services_test::Exchange(
            host.Addresses().gameServerUrl, "POST", "/connect", "",
            MessageCipher::Encrypt(kKey, Json{{"playerId", player}}.dump()));
        // The msg field is itself JSON text inside the JSON envelope, hence the second parse.
        const Json msg = Json::parse(Open(answer, kKey)["msg"].get<std::string>());
        return {msg["token"], msg["signKey"]};
    }

    // The answer of "withdraw" with `withdrawId`.
    Json Withdraw(const Session& session, const std::string& withdrawId) const {
        const ServiceAnswer answer = services_test::Exchange(
            host.Addresses().gameServerUrl, "POST", "/withdraw", "token: " + session.token + "\r\n",
            MessageCipher::Encrypt(session.key, Json{{"withdrawId", withdrawId}}.dump()));
        const Json envelope = Open(answer, session.key);
        // A refused withdrawal still has the envelope status "success"; whether it was paid stands
        // in the "success" field of the inner message returned below.
        EXPECT_EQ(envelope.value("status", ""), "success");
        return Json::parse(envelope.value("msg", "{}"));
    }

    // The answer of a session message without body fields but `body`.
    Json Send(const Session& session, const std::string& id, const Json& body) const {
        const ServiceAnswer answer = services_test::Exchange(
            host.Addresses().gameServerUrl, "POST", "/" + id, "token: " + session.token + "\r\n",
            MessageCipher::Encrypt(session.key, body.dump()));
        // Without a msg the result is an empty object, so callers that read a field with a default
        // get that default.
        return Json::parse(Open(answer, session.key).value("msg", "{}"));
    }

    // The decrypted envelope of an answer.
    static Json Open(const ServiceAnswer& answer, const std::string& key) {
        // A wrong status is recorded without ending the test, and a body that does not decrypt
        // becomes an empty object. Callers expecting 401 or 500 therefore go to Exchange directly.
        EXPECT_EQ(answer.status, 200);
        const auto plain = MessageCipher::Decrypt(key, answer.body);
        return plain ? Json::parse(*plain) : Json::object();
    }

    // The withdrawal answer of a payment made or repeated with these balances.
    static Json Paid(std::int32_t adCoin) {
        // The video count is fixed at the seeded one, so this fits only accounts that have
        // reported no videos since.
        return {{"success", true}, {"adCoin", adCoin}, {"adCount", kAdCount}};
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // host goes while the clock it reads and the folder with its files still exist.
    const zeph_test::TempFolder folder;
    // Atomic because the services' threads read it while the test thread changes it.
    std::atomic<std::int64_t> now{kFirstDayNoon};  // the services' clock
    ServicesOptions options;
    ServicesHost host;
};

// One withdrawal asked after others were paid.
struct PayCase {
    const char* name;
    bool bound;                       // the account has WeChat bound
    std::int32_t adCoin;              // advertisement coins before the first payment
    std::vector<const char*> before;  // withdrawals paid first
    const char* withdrawId;           // the withdrawal asked
    bool paid;                        // whether it is paid
    std::int32_t adCoinAfter;         // the coins answered
    std::int64_t amount;              // ten-thousandths of a yuan paid, or the reason refused
    const char* reason;               // the reason logged for a refusal
    // The evidence: videos of kind 1 and kind 2 reported on the first day, and the day of the
    // event (1: the first) on which the player connects again and asks.
    std::int32_t normalVideos = 0;
    // Videos of kind 2 fill the daily-benefit bar and earn no advertisement coins, while those of
    // kind 1 earn one each up to the daily limit.
    std::int32_t benefitVideos = 0;
    std::int32_t eventDay = 1;
};

// Each case plays through a player's history and then asks for one withdrawal. The answer, the
// ledger, the stored balance and, for a refusal, the logged reason must all agree.
TEST_F(WithdrawTest, PaysWhatItsTablesAndLedgerAllow) {
    // The last two digits of an id are the ordinal and the digits before them the row: 203 is
    // option 2 for the third time. Daily targets add 100000 and seven-day milestones 200000, so
    // 100201 is target 2, first time. Coins follow the costs: 100 less 3 and 10 leaves 87, and
    // less 20 and 30 leaves 37. Kind 1 videos add to them: in "tables apart" 5 and 8 less 3 give
    // 10. In "daily videos spent" the first payment uses 5 of 9 videos, and the 4 left are too
    // few.
    const std::vector<PayCase> cases = {
        {"unbound", false, 100, {}, "101", false, 100, 0, "no WeChat account is bound"},
        {"not an id", true, 100, {}, "15", false, 100, 0, "not a withdrawal id"},
        {"unknown option", true, 100, {}, "901", false, 100, 0, "no such row"},
        {"unknown target", true, 100, {}, "100201", false, 100, 0, "no such row"},
        {"one-time, ordinal 2", true, 100, {}, "102", false, 100, 0, "not the next"},
        {"ordinal skipped", true, 100, {"101", "201"}, "203", false, 87, 0, "not the next"},
        {"one-time used up", true, 100, {"101"}, "102", false, 97, 0, "used up"},
        {"used up", true, 100, {"101", "201", "202", "203"}, "204", false, 37, 0, "used up"},
        {"disabled", true, 100, {"101", "201", "202", "203"}, "301", false, 37, 0, "disabled"},
        {"first option first", true, 100, {}, "201", false, 100, 0, "earlier option"},
        {"earlier not used up", true, 100, {"101", "201"}, "401", false, 87, 0, "earlier option"},
        {"disabled does not block",
         true,
         200,
         {"101", "201", "202", "203"},
         "401",
         true,
         97,
         50000,
         ""},
        {"cost of the first", true, 100, {}, "101", true, 97, 3000, ""},
        {"cost of the third", true, 100, {"101", "201", "202"}, "203", true, 37, 10000, ""},
        {"coins short by one", true, 12, {"101"}, "201", false, 9, 0, "not enough"},
        {"coins just enough", true, 13, {"101"}, "201", true, 0, 10000, ""},
        {"daily target", true, 5, {}, "100101", true, 5, 5000, "", 0, 5},
        {"daily target, no video", true, 5, {}, "100101", false, 5, 0, "too few daily-benefit"},
        {"daily target, a video short", true, 5, {}, "100101", false, 5, 0, "too few", 0, 4},
        {"daily target, other videos", true, 5, {}, "100101", false, 15, 0, "too few", 10, 0},
        {"daily videos spent", true, 5, {"100101"}, "100102", false, 5, 0, "too few", 0, 9},
        {"daily ordinal skipped", true, 5, {}, "100102", false, 5, 0, "not the next", 0, 5},
        {"seven-day", true, 5, {}, "200101", true, 13, 45000, "", 8, 0, 2},
        {"seven-day, last day", true, 5, {}, "200101", true, 13, 45000, "", 8, 0, 7},
        {"seven-day, no video", true, 5, {}, "200101", false, 5, 0, "too few videos", 0, 0, 2},
        {"seven-day, a video short", true, 5, {}, "200101", false, 12, 0, "too few", 7, 0, 2},
        {"seven-day, daily videos", true, 5, {}, "200101", false, 5, 0, "too few", 0, 20, 2},
        {"seven-day, one day", true, 5, {}, "200101", false, 13, 0, "active days", 8, 0, 1},
        {"seven-day, over", true, 5, {}, "200101", false, 13, 0, "outside the seven", 8, 0, 8},
        {"seven-day once", true, 5, {"200101"}, "200102", false, 13, 0, "used up", 8, 0, 2},
        {"tables apart", true, 5, {"101", "100101"}, "200101", true, 10, 45000, "", 8, 5, 2},
    };
    int player = 0;
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case keeps ledgers, identities and earned coins apart, since all
        // cases share one server and one file.
        const std::string playerId = "p-" + std::to_string(++player);
        Seed(playerId, c.adCoin, c.bound);
        // Sets the clock back, as the case before may have moved it on by up to seven days.
        now = kFirstDayNoon;
        // This connection falls on the first day in every case, so the seven days are counted from
        // a known start.
        const Session first = Connect(playerId);
        Watch(first, 1, c.normalVideos);
        Watch(first, 2, c.benefitVideos);
        // Day 1 adds nothing, day 2 adds one day of 86400 seconds, and day 8 lands just past the
        // seven-day window.
        now = kFirstDayNoon + (c.eventDay - 1) * kDay;
        // Connecting again ends the first session, so from here on only the new token works.
        const Session session = Connect(playerId);
        for (const char* id : c.before) {
            // The earlier payments must succeed, or the withdrawal asked for could be refused for
            // a reason other than the one under test.
            ASSERT_EQ(Withdraw(session, id)["success"], true) << id;
        }
        // The capture begins after the earlier payments, so the reason found can only come from
        // the withdrawal asked for.
        engine::LogCapture log;
        const Json answer = Withdraw(session, c.withdrawId);
        const std::int32_t adCount = kAdCount + c.normalVideos + c.benefitVideos;
        // A refusal reports the balances as well, and the video count includes both kinds.
        EXPECT_EQ(answer,
                  (Json{{"success", c.paid}, {"adCoin", c.adCoinAfter}, {"adCount", adCount}}));
        const std::vector<Payment> ledger = host.Server().Payments(playerId);
        // A refusal must leave no entry in the ledger. With the size known, back() below is the
        // payment just made.
        ASSERT_EQ(ledger.size(), c.before.size() + (c.paid ? 1 : 0));
        if (c.paid) {
            EXPECT_EQ(ledger.back().withdrawId, c.withdrawId);
            // Amounts are whole ten-thousandths, so 0.3 yuan is 3000. The seven-day case expects
            // 45000, the actual amount of 4.5 and not the 5.0 shown beside it.
            EXPECT_EQ(ledger.back().amount, c.amount);
        } else {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.reason));
        }
        EXPECT_EQ(host.Server().Account(playerId)->adCoin, c.adCoinAfter);
    }
}

// Checks that the daily limit holds back coins but not the count of videos, and that it belongs to
// a day.
TEST_F(WithdrawTest, CountedVideosEarnAdCoinsUpToTheDailyLimitAndAgainOnAnotherDay) {
    Seed("p-ads", 0, true);
    const Session session = Connect("p-ads");
    const Json video = {{"adType", 1}, {"aAdInfo", Json::object()}};
    // Two videos more than the limit are reported, and each must still be counted.
    for (int i = 0; i < GameServer::kDailyAdCoinLimit + 2; ++i) {
        ASSERT_EQ(Send(session, "addadcount", video).value("counted", false), true);
    }
    Json balances = Send(session, "syncadcount", Json::object());
    EXPECT_EQ(balances["adCoin"], GameServer::kDailyAdCoinLimit) << "two videos past the limit";
    EXPECT_EQ(balances["adCount"], kAdCount + GameServer::kDailyAdCoinLimit + 2);

    // The count kept is of an earlier day: today's videos earn again.
    host.Stop();
    {
        std::string error;
        const auto store = AccountStore::Open(options.accountsFile, error);
        ASSERT_TRUE(store) << error;
        // The test's clock stays on its first day; it is the stored day that moves into the past.
        // The full count goes with it, so only the difference in date can let a video earn again.
        ASSERT_TRUE(store->SetAdCoinsOn("p-ads", "2000-01-01", GameServer::kDailyAdCoinLimit));
    }
    ASSERT_NO_FATAL_FAILURE(Restart());
    const Session later = Connect("p-ads");
    Send(later, "addadcount", video);
    balances = Send(later, "syncadcount", Json::object());
    // The coins from before the restart are kept and one video adds one. Without the change of day
    // the balance would have stayed at the limit.
    EXPECT_EQ(balances["adCoin"], GameServer::kDailyAdCoinLimit + 1);
}

TEST_F(WithdrawTest, ARetryIsAnsweredAsPaidWithoutASecondPaymentOrCharge) {
    Seed("p-1", 100, true);
    const Session session = Connect("p-1");
    EXPECT_EQ(Withdraw(session, "101"), Paid(97));
    EXPECT_EQ(Withdraw(session, "201"), Paid(87));
    // The id is already in the ledger, so the answer is a success with nothing charged. Paying it
    // anew would have left 77.
    EXPECT_EQ(Withdraw(session, "201"), Paid(87));
    // A retry reports the balance as it is now, 87, and not the 97 that followed the first payment
    // of this id.
    EXPECT_EQ(Withdraw(session, "101"), Paid(87));
    const std::vector<Payment> ledger = host.Server().Payments("p-1");
    ASSERT_EQ(ledger.size(), 2U);
    // The second entry is option 2 for the first time, which costs the first number of "10,20,30".
    EXPECT_EQ(ledger[1].adCoinCost, 10);
}

TEST_F(WithdrawTest, TheLedgerAndBalancesOutliveARestartOnTheSameFile) {
    Seed("p-1", 100, true);
    Session session = Connect("p-1");
    EXPECT_EQ(Withdraw(session, "101"), Paid(97));
    EXPECT_EQ(Withdraw(session, "201"), Paid(87));

    // Sessions are not carried over in this test: the player connects again and only the file
    // links the two servers.
    ASSERT_NO_FATAL_FAILURE(Restart());
    session = Connect("p-1");
    EXPECT_EQ(Withdraw(session, "201"), Paid(87));  // the retry of an answer lost in the restart
    EXPECT_EQ(Withdraw(session, "202"), Paid(67));  // the count of option 2 came from the file
    const std::vector<Payment> ledger = host.Server().Payments("p-1");
    ASSERT_EQ(ledger.size(), 3U);
    // Puts the values in the same order as the tuple taken from the payment below, so one
    // comparison covers six fields.
    const auto expected = [](const char* id, zeph::WithdrawTable table, std::int32_t row,
                             std::int32_t ordinal, std::int64_t amount, std::int32_t cost) {
        return std::tuple(std::string(id), table, row, ordinal, amount, cost);
    };
    // The ledger comes back in the order of payment. The size was asserted above, which keeps the
    // index within the three expected entries.
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        const Payment& p = ledger[i];
        EXPECT_EQ(std::tuple(p.withdrawId, p.table, p.rowId, p.ordinal, p.amount, p.adCoinCost),
                  (std::vector{expected("101", zeph::WithdrawTable::CashOut, 1, 1, 3000, 3),
                               expected("201", zeph::WithdrawTable::CashOut, 2, 1, 10000, 10),
                               expected("202", zeph::WithdrawTable::CashOut, 2, 2, 10000, 20)}[i]));
        EXPECT_EQ(p.playerId, "p-1");
        // The exact time is left open; it only has to have been recorded.
        EXPECT_GT(p.paidAt, 0);
    }
}

TEST_F(WithdrawTest, DuplicateRequestsAtTheSameTimePayOnce) {
    Seed("p-1", 100, true);
    const Session session = Connect("p-1");
    // The answers exist before the threads start, and each thread writes only its own element. The
    // vector must not grow while they run, as that would move the elements they refer to.
    std::vector<Json> answers(8);
    std::vector<std::thread> threads;
    for (Json& answer : answers) {
        // Capturing the loop's reference binds to the element itself, so the thread may outlast
        // the loop step that started it.
        threads.emplace_back([&] { answer = Withdraw(session, "101"); });
    }
    for (std::thread& thread : threads) {
        // All threads have to end before the answers are read.
        thread.join();
    }
    for (const Json& answer : answers) {
        // One request makes the payment and the other seven are retries of it, and a client cannot
        // tell which it sent.
        EXPECT_EQ(answer, Paid(97));
    }
    EXPECT_EQ(host.Server().Payments("p-1").size(), 1U);
    EXPECT_EQ(host.Server().Account("p-1")->adCoin, 97);
}

TEST_F(WithdrawTest, AnAccountStoredByTheEarlierServerLoadsWithItsPaidIdsInTheLedger) {
    // The host has to let go of the file before the old record is written into it.
    host.Stop();
    {
        // The earlier form kept an account as one JSON text under a key of a preferences store, in
        // the very file that now holds the ledger.
        const auto earlier = engine::Prefs::Open(options.accountsFile);
        ASSERT_TRUE(earlier);
        ASSERT_TRUE(earlier->SetString(
            std::string(AccountStore::kLegacyKeyPrefix) + "p-1",
            R"({"playerId":"p-1","gameId":"g","adCoin":50,"adCount":7,"openId":"o-1",)"
            R"("userId":"u-1","paidWithdrawals":["101","15"]})"));
    }
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(host.Server().Account("p-1")->adCoin, 50);
    const Session session = Connect("p-1");
    EXPECT_EQ(Withdraw(session, "101"), Paid(50));  // paid by the earlier server: not again
    EXPECT_EQ(Withdraw(session, "201"), Paid(40));  // so option 2 is open
    // The old record listed two paid ids, and 201 was paid since. The size of two shows that "15",
    // which is not a withdrawal id, got no entry.
    ASSERT_EQ(host.Server().Payments("p-1").size(), 2U);
    // The old record says nothing of costs, so the imported payment has a cost of zero; the
    // balance of 50 was taken over as it stood.
    EXPECT_EQ(host.Server().Payments("p-1")[0].adCoinCost, 0);

    ASSERT_NO_FATAL_FAILURE(Restart());  // the account moved once; it is not read again
    EXPECT_EQ(host.Server().Account("p-1")->adCoin, 40);
    // The old key has to be gone. Were it read once more, the balance of 50 would replace the 40
    // left after the payment of 201.
    EXPECT_FALSE(engine::Prefs::Open(options.accountsFile)->HasKey("account:p-1"));
}

TEST_F(WithdrawTest, BindingRecordsIdsThatAreGivenAndBounded) {
    // An id of exactly the greatest length; one character more is over the limit.
    const std::string longest(GameServer::kMaxWeChatIdLength, 'o');
    struct BindCase {
        std::string userId, openId;
        bool bound;
    };
    // A binding needs both ids, each within the limit. The refused cases must not claim anything:
    // "u-1" is tried three times before the last case binds it.
    const std::vector<BindCase> cases = {{"u-1", "", false},
                                         {"", "o-1", false},
                                         {"u-1", longest + "o", false},
                                         {longest + "u", "o-1", false},
                                         {"u-1", longest, true}};
    int player = 0;
    for (const BindCase& c : cases) {
        SCOPED_TRACE(c.openId.size());
        const std::string playerId = "p-" + std::to_string(++player);
        // The account has coins enough for option 1, so whether the withdrawal below is paid
        // depends on the binding alone.
        Seed(playerId, 100, false);
        const Session session = Connect(playerId);
        // The exchange is spelled out, without Bind, so the whole answer can be compared and an
        // extra field would show.
        const ServiceAnswer answer = services_test::Exchange(
            host.Addresses().gameServerUrl, "POST", "/bindwechat",
            "token: " + session.token + "\r\n",
            MessageCipher::Encrypt(session.key,
                                   Json{{"userId", c.userId}, {"openId", c.openId}}.dump()));
        EXPECT_EQ(Json::parse(Open(answer, session.key).value("msg", "{}")),
                  (Json{{"success", c.bound}}));
        EXPECT_EQ(!host.Server().Account(playerId)->Guest(), c.bound);
        EXPECT_EQ(Withdraw(session, "101")["success"], c.bound);
    }
}

TEST_F(WithdrawTest, AnAccountThatCannotBeReadIsNotStartedAnewOverIt) {
    Seed("p-1", 100, true);
    // A direct connection changes the row behind the server's back, which no method of the store
    // is asked to do.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(options.accountsFile.c_str(), &db), SQLITE_OK);
    // Shifting 1 by 40 gives 1099511627776, far above the 2147483647 that a 32-bit coin balance
    // can hold. SQLite stores it without complaint, so the row exists but cannot be loaded.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE accounts SET ad_coin = 1 << 40", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const ServiceAnswer refused =
        services_test::Exchange(host.Addresses().gameServerUrl, "POST", "/connect", "",
                                MessageCipher::Encrypt(kKey, Json{{"playerId", "p-1"}}.dump()));
    // The failure has to reach the client. Taking the row for a missing one would start a new
    // account over the player's binding and coins.
    EXPECT_EQ(refused.status, 500);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE accounts SET ad_coin = 100", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Once the value is in range again the same row works: 100 less the cost of 3, with the
    // identity still bound.
    EXPECT_EQ(Withdraw(Connect("p-1"), "101"), Paid(97));  // the binding and balances stayed
}

TEST_F(WithdrawTest, ADailyTargetIsPaidOnceForEachBarItsVideosFill) {
    Seed("p-1", 0, true);
    const Session session = Connect("p-1");
    // Five videos fill the bar of this target once; the payment that follows empties it.
    Watch(session, 2, 5);
    EXPECT_EQ(Withdraw(session, "100101")["success"], true);
    EXPECT_EQ(Withdraw(session, "100102")["success"], false) << "the bar is empty again";
    Watch(session, 2, 4);
    // Four of five are not enough, and the refusal must not use them up.
    EXPECT_EQ(Withdraw(session, "100102")["success"], false);
    Restart();  // the count towards the target is kept in the file
    const Session later = Connect("p-1");
    Watch(later, 2, 1);
    // The four videos from before the restart and this one make five.
    EXPECT_EQ(Withdraw(later, "100102")["success"], true);
    Watch(later, 2, 5);
    // The bar is full again, but the table pays this target twice, so the third request is refused
    // for its number and not for its videos.
    EXPECT_EQ(Withdraw(later, "100103")["success"], false) << "the target is used up";
    EXPECT_EQ(host.Server().Payments("p-1").size(), 2U);
}

TEST_F(WithdrawTest, ABoundAccountThatNeverWatchedAVideoIsPaidNoDailyBenefitOrSevenDayId) {
    // The shipped tables: three daily-benefit targets (paid 1, 2 and 3 times) and the seven-day
    // milestone, 9.30 yuan in all.
    options.tablesFolder.clear();
    // With no tables folder set, the services fall back on the shipped tables.
    ASSERT_NO_FATAL_FAILURE(Restart());
    // This player was not seeded, so "connect" creates the account with no coins and no counted
    // videos.
    const Session session = Connect("p-1");
    ASSERT_TRUE(Bind(session, "o-1", "u-1"));
    // Day four lies within the seven days, and the player connects on two of them, which is enough
    // in the seven-day cases above. What is missing is the videos.
    now = now + 3 * kDay;
    const Session later = Connect("p-1");
    // Every ordinal each target could pay is asked in order: one, two and three times, then the
    // milestone.
    for (const char* id : {"100101", "100201", "100202", "100301", "100302", "100303", "200101"}) {
        EXPECT_EQ(Withdraw(later, id), (Json{{"success", false}, {"adCoin", 0}, {"adCount", 0}}))
            << id;
    }
    EXPECT_TRUE(host.Server().Payments("p-1").empty());
}

TEST_F(WithdrawTest, AWeChatIdentityBindsOneAccountAndAnAccountOneIdentity) {
    struct BindStep {
        const char* player;
        const char* openId;
        const char* userId;
        bool success;
    };
    // The steps build on each other, so their order matters: p-2 can be refused o-1 only after p-1
    // has bound it, and gets o-2 only because p-1 was refused it before.
    const std::vector<BindStep> steps = {
        {"p-1", "o-1", "u-1", true},   // a first binding
        {"p-1", "o-1", "u-1", true},   // the same pair again: a retry
        {"p-1", "o-2", "u-2", false},  // a bound account keeps its identity
        {"p-1", "o-1", "u-2", false},
        {"p-2", "o-1", "u-1", false},  // the identity is another account's
        {"p-2", "o-1", "u-9", false},  // its open id is
        {"p-2", "o-9", "u-1", false},  // its user id is
        {"p-2", "o-2", "u-2", true},   // an identity of its own
    };
    for (const BindStep& step : steps) {
        SCOPED_TRACE(std::string(step.player) + " " + step.openId + " " + step.userId);
        // Each step opens its own session, which ends the player's one from the step before.
        EXPECT_EQ(Bind(Connect(step.player), step.openId, step.userId), step.success);
    }
    EXPECT_EQ(host.Server().Account("p-1")->openId, "o-1");
    EXPECT_EQ(host.Server().Account("p-1")->userId, "u-1");
    EXPECT_EQ(host.Server().Account("p-2")->openId, "o-2");

    // The file itself refuses a second account of an identity, whoever writes it.
    std::string error;
    const auto store = AccountStore::Open(options.accountsFile, error);
    ASSERT_TRUE(store) << error;
    // The open id is taken and the user id is new; the save after it turns this round. Either id
    // alone is enough for a refusal.
    EXPECT_FALSE(store->Save({.playerId = "p-3",
                              .gameId = "g",
                              .adCoin = 0,
                              .adCount = 0,
                              .openId = "o-1",
                              .userId = "u-3"}));
    EXPECT_FALSE(store->Save({.playerId = "p-3",
                              .gameId = "g",
                              .adCoin = 0,
                              .adCount = 0,
                              .openId = "o-3",
                              .userId = "u-1"}));
    EXPECT_EQ(host.Server().Account("p-1")->openId, "o-1") << "no account was replaced";

    Seed("p-4", 100, false);
    const Session session = Connect("p-4");
    ASSERT_TRUE(Bind(session, "o-4", "u-4"));
    EXPECT_EQ(Withdraw(session, "101")["success"], true);
    const std::vector<Payment> ledger = host.Server().Payments("p-4");
    ASSERT_EQ(ledger.size(), 1U);
    // A payment records the identity that was bound when it was made, so the ledger says who was
    // paid without looking at the account.
    EXPECT_EQ(std::pair(ledger[0].openId, ledger[0].userId),
              std::pair(std::string("o-4"), std::string("u-4")));
}

TEST_F(WithdrawTest, AFileOfTheVersionBeforeOpensWithEachIdentityKeptByItsFirstAccount) {
    host.Stop();
    // The rows of the current form are removed with the file, so the next start meets only what is
    // written below.
    std::filesystem::remove(options.accountsFile);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(options.accountsFile.c_str(), &db), SQLITE_OK);
    // The schema and rows as the version before wrote them: no version, one identity bound to
    // two accounts, a payment without identity.
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE accounts (player_id TEXT PRIMARY KEY NOT NULL, game_id TEXT NOT "
                     "NULL, ad_coin INTEGER NOT NULL, ad_count INTEGER NOT NULL, open_id TEXT NOT "
                     "NULL, user_id TEXT NOT NULL);"
                     "CREATE TABLE payments (player_id TEXT NOT NULL, withdraw_id TEXT NOT NULL,"
                     " table_kind TEXT NOT NULL CHECK (table_kind IN ('cashout', 'dailybenefit',"
                     " 'sevengoal')), row_id INTEGER NOT NULL, ordinal INTEGER NOT NULL, amount"
                     " INTEGER NOT NULL, ad_coin_cost INTEGER NOT NULL, paid_at INTEGER NOT NULL,"
                     " UNIQUE (player_id, withdraw_id));"
                     "CREATE TABLE ad_coin_days (player_id TEXT NOT NULL, day TEXT NOT NULL, coins"
                     " INTEGER NOT NULL, PRIMARY KEY (player_id, day));"
                     "INSERT INTO accounts VALUES ('p-1', 'g', 50, 7, 'o-1', 'u-1');"
                     "INSERT INTO accounts VALUES ('p-2', 'g', 50, 7, 'o-1', 'u-1');"
                     "INSERT INTO payments VALUES ('p-1', '101', 'cashout', 1, 1, 3000, 3, 1);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // The connection is closed first, so the upgrade at the restart does not compete with it for
    // the file.
    sqlite3_close(db);

    ASSERT_NO_FATAL_FAILURE(Restart());
    // Both accounts held o-1. The one inserted first keeps it and the other becomes a guest, since
    // one identity may belong to one account only.
    EXPECT_FALSE(host.Server().Account("p-1")->Guest());
    EXPECT_TRUE(host.Server().Account("p-2")->Guest()) << "the later binding of o-1 is undone";
    const std::vector<Payment> ledger = host.Server().Payments("p-1");
    ASSERT_EQ(ledger.size(), 1U);
    EXPECT_EQ(ledger[0].amount, 3000);
    // The old payment did not say who received it. The field stays empty and is not filled in from
    // the account, although p-1 is bound to o-1.
    EXPECT_EQ(ledger[0].openId, "");
    // Losing the binding does not free the identity: p-1 still holds it, so p-2 cannot take it
    // back.
    EXPECT_FALSE(Bind(Connect("p-2"), "o-1", "u-1"));
    // The old payment counts as made, so the id is answered as paid and the 50 coins are not
    // charged.
    EXPECT_EQ(Withdraw(Connect("p-1"), "101"),
              (Json{{"success", true}, {"adCoin", 50}, {"adCount", 7}}));

    ASSERT_NO_FATAL_FAILURE(Restart());  // brought up to date once; opened again as it is
    ASSERT_EQ(sqlite3_open(options.accountsFile.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* version = nullptr;
    // SQLite keeps this number in the file's header, and it is 0 in a file where nobody has set
    // it, as in the one written above.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(version, 0), AccountStore::kSchemaVersion);
    // The statement has to be finalized before the close, or sqlite3_close refuses with
    // SQLITE_BUSY and the connection stays open.
    sqlite3_finalize(version);
    sqlite3_close(db);
}

TEST_F(WithdrawTest, ANewConnectEndsThePlayersOlderSession) {
    const Session older = Connect("p-1");
    const Session other = Connect("p-2");
    const Session newer = Connect("p-1");
    // Returns only the status, because the tests care whether the token is accepted and not what
    // the answer says.
    const auto status = [&](const Session& session) {
        return services_test::Exchange(host.Addresses().gameServerUrl, "POST", "/syncadcount",
                                       "token: " + session.token + "\r\n",
                                       MessageCipher::Encrypt(session.key, "{}"))
            .status;
    };
    // The older token fails as soon as the player has connected again, with no time passing on the
    // clock.
    EXPECT_EQ(status(older), 401);
    EXPECT_EQ(status(newer), 200);
    EXPECT_EQ(status(other), 200) << "another player's session stays";
    // A correct message key does not help when the token is unknown.
    EXPECT_EQ(status({"not-a-token", newer.key}), 401);
}

TEST_F(WithdrawTest, AnIdleSessionExpiresAndAReconnectIsAccepted) {
    const Session session = Connect("p-1");
    const auto status = [&](const Session& s) {
        return services_test::Exchange(host.Addresses().gameServerUrl, "POST", "/syncadcount",
                                       "token: " + s.token + "\r\n",
                                       MessageCipher::Encrypt(s.key, "{}"))
            .status;
    };
    // One second before the limit the session still lives, and this use has to start its idle time
    // afresh.
    now = now + GameServer::kSessionIdleSeconds - 1;
    EXPECT_EQ(status(session), 200) << "used in time: its idle time starts again";
    // Together the two steps are two seconds short of twice the limit, so the session survives
    // only if its last use counts and not its start.
    now = now + GameServer::kSessionIdleSeconds - 1;
    EXPECT_EQ(status(session), 200);
    // The limit itself is already too long: a session idle for exactly this many seconds has
    // ended.
    now = now + GameServer::kSessionIdleSeconds;
    EXPECT_EQ(status(session), 401);
    EXPECT_EQ(status(Connect("p-1")), 200);
}

// Each trial runs the server in a child process, floods it with withdrawals, kills it without
// warning and starts another on its file. Payment and charge must have been written together or
// not at all, wherever the kill fell.
TEST_F(WithdrawTest, AServerKilledDuringABurstOfWithdrawalsLosesDoublesAndLeavesUnchargedNothing) {
    // The cash-out options in unlock order, their costs 3, 10, 20, 30 and 40.
    const std::vector<std::string> ids = {"101", "201", "202", "203", "401"};
    // More than all options cost together, so no request is refused for want of coins.
    constexpr std::int32_t kCoins = 1000;
    // The sum of 3, 10, 20, 30 and 40.
    constexpr std::int32_t kAllCosts = 103;
    for (int trial = 0; trial < 6; ++trial) {
        SCOPED_TRACE(trial);
        // Only the calling thread survives a fork, so a server running here would leave the child
        // with copies of its state and no threads to serve it. Stopping it also leaves the file to
        // the child alone.
        host.Stop();
        const std::string player = "p-" + std::to_string(trial);
        Seed(player, kCoins, true);
        // The child reports through this pipe which port its server listens on.
        int ports[2] = {-1, -1};
        ASSERT_EQ(pipe(ports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The server alone in a process of its own, until it is killed.
            ServicesHost server;
            std::string error;
            if (!server.Start(options, error)) {
                // Leaves without the exit handlers and buffered output that the child copied from
                // the test process. The parent then reads no port and fails its ASSERT.
                _exit(1);
            }
            const std::uint16_t port =
                zeph_test::LoopbackSocket::PortOf(server.Addresses().gameServerUrl);
            if (write(ports[1], &port, sizeof port) != sizeof port) {
                _exit(1);
            }
            // The child must not return into the test code, and pause ends whenever a signal has
            // been handled, hence the loop.
            while (true) {
                pause();
            }
        }
        // The parent gives up its writing end. Otherwise the read below would wait for ever if the
        // child ended without sending a port.
        close(ports[1]);
        std::uint16_t port = 0;
        ASSERT_EQ(read(ports[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
        close(ports[0]);
        const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
        // A client that gives up quietly once the server is gone.
        const auto post = [&](const std::string& target, const std::string& head,
                              const std::string& body) -> std::optional<std::string> {
            zeph_test::LoopbackSocket socket(port);
            if (!socket.Connected() ||
                !socket.Send("POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + head +
                             "Content-Length: " + std::to_string(body.size()) +
                             "\r\nConnection: close\r\n\r\n" + body)) {
                return std::nullopt;
            }
            // The request asked for the connection to be closed, so the end of the stream marks
            // the end of the answer.
            const std::string text = socket.ReadUntilClosed().value_or("");
            const auto end = text.find("\r\n\r\n");
            // An answer cut off by the kill may lack its status or the end of its headers, and
            // counts as no answer.
            if (zeph_test::LoopbackSocket::StatusOf(text) != 200 || end == std::string::npos) {
                return std::nullopt;
            }
            // Skips the four characters of the blank line that ends the headers.
            return text.substr(end + 4);
        };
        const auto connected =
            post("/connect", "", MessageCipher::Encrypt(kKey, Json{{"playerId", player}}.dump()));
        ASSERT_TRUE(connected);
        const Json msg = Json::parse(
            Json::parse(*MessageCipher::Decrypt(kKey, *connected))["msg"].get<std::string>());
        const Session session{msg["token"], msg["signKey"]};
        std::atomic<bool> stop = false;
        std::vector<std::thread> senders;
        for (int i = 0; i < 4; ++i) {
            // All four threads use one session and send the same ids in the same order, so besides
            // the kill each payment also meets duplicates of itself.
            senders.emplace_back([&] {
                while (!stop) {
                    for (const std::string& id : ids) {
                        post("/withdraw", "token: " + session.token + "\r\n",
                             MessageCipher::Encrypt(session.key, Json{{"withdrawId", id}}.dump()));
                    }
                }
            });
        }
        // The waits are 1, 3, 5, 7, 9 and 11 milliseconds, so the kill falls at a different point
        // of the burst in each trial.
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + 2 * trial));
        // SIGKILL cannot be caught, so the server gets no chance to finish or undo a payment.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the process is really gone, so the next server does not share the file with
        // it.
        waitpid(child, &status, 0);
        // The senders are told only after the kill, so requests are still coming in when it
        // happens.
        stop = true;
        for (std::thread& sender : senders) {
            sender.join();
        }

        // What the killed server left: a prefix of the options, each charged with its payment.
        ASSERT_NO_FATAL_FAILURE(Restart());
        std::vector<Payment> ledger = host.Server().Payments(player);
        ASSERT_LE(ledger.size(), ids.size());
        std::int32_t charged = 0;
        for (std::size_t i = 0; i < ledger.size(); ++i) {
            // The senders ask in unlock order and a later option needs the earlier ones used up,
            // so the entries must match the first ids without a gap.
            EXPECT_EQ(ledger[i].withdrawId, ids[i]);
            charged += ledger[i].adCoinCost;
        }
        // If 101 and 201 were paid, the charge is 13 and 987 coins remain. A payment without its
        // charge, or a charge without its payment, would break the sum.
        EXPECT_EQ(host.Server().Account(player)->adCoin, kCoins - charged);

        // Every id sent again: the paid ones are answered as paid, the others paid once now.
        const Session again = Connect(player);
        for (const std::string& id : ids) {
            EXPECT_EQ(Withdraw(again, id)["success"], true) << id;
        }
        EXPECT_EQ(host.Server().Payments(player).size(), ids.size());
        // Wherever the kill fell, the end is the same: 1000 less 103 leaves 897.
        EXPECT_EQ(host.Server().Account(player)->adCoin, kCoins - kAllCosts);
    }
}

TEST(WithdrawTables, APublishedTableReplacesTheShippedOneOfItsNameOnly) {
    zeph::TableJson published;
    // Only this one table is published, with a row id that tells it apart from the shipped rows.
    published.TableList.push_back(
        {.TableName = "WithDraw", .TableValue = R"([{"id": 7, "amount": 1, "maxCount": 1}])"});
    std::string error;
    const auto tables = PayTables::Load(&published, error);
    ASSERT_TRUE(tables) << error;
    // A single row means the published table takes the place of the shipped one and is not merged
    // with it.
    ASSERT_EQ(tables->cashOut.size(), 1U);
    EXPECT_EQ(tables->cashOut[0].id, 7);
    const auto shipped = engine::Resources::LoadText("Config/WithDrawVideo.json");
    ASSERT_TRUE(shipped) << "no shipped tables (set ZEPH_ASSETS)";
    // The table that was not published must come from the shipped resources, with a row for each
    // one there.
    EXPECT_EQ(tables->dailyBenefit.size(), Json::parse(*shipped).size());
    EXPECT_FALSE(tables->dailyBenefit.empty());

    published.TableList[0].TableValue = R"([{"id": 7, "amount": "much"}])";
    // A published table that cannot be read is an error. Falling back on the shipped one would pay
    // by other rules than those published.
    EXPECT_FALSE(PayTables::Load(&published, error));
    // The reason names the table at fault.
    EXPECT_NE(error.find("WithDraw"), std::string::npos);
}

}  // namespace
}  // namespace services
