// The game server pays withdrawals by its own tables and ledger, over real HTTP on loopback: the
// pay rules, a retry paid once, the ledger and balances across a restart on the same SQLite file,
// duplicate requests at the same time, and accounts stored by the earlier version of the server.
#include "ServiceExchange.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "services/AccountStore.h"
#include "services/MessageCipher.h"
#include "services/ServicesHost.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

namespace services {
namespace {

using engine::Json;
using services_test::ServiceAnswer;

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

// A session opened by "connect".
struct Session {
    std::string token;  // sent in the "token" header
    std::string key;    // the session's message key
};

// Every request takes the real way: encrypted, over a socket, to a server with its accounts in a
// SQLite file. The small tables above are published from the folder in place of the shipped ones,
// so the expected sums do not depend on game data. Tests compare the answers with the server's own
// view through host.Server().
class WithdrawTest : public testing::Test {
protected:
    void SetUp() override {
        // The file name without its extension is the table's name, and by that name it replaces
        // the shipped table.
        folder.Write("tables/WithDraw.json", kCashOut);
        folder.Write("tables/WithDrawVideo.json", kDailyBenefit);
        folder.Write("tables/SevenGoalWithDrawItem.json", kSevenGoal);
        options.messageKey = kKey;
        options.realNameAppSecret = kSecret;
        options.accountsFile = folder.Path() / "accounts.db";
        options.tablesFolder = folder.Path() / "tables";
        // A failed ASSERT inside Restart leaves just Restart; this wrapper carries the failure on,
        // so that the test does not run against a stopped host.
        ASSERT_NO_FATAL_FAILURE(Restart());
    }

    // Stops the services and starts them again on the same files.
    void Restart() {
        // Start refuses a running host, so the stop comes first. It is also reached when nothing
        // runs, as in SetUp and after tests that stopped the host themselves.
        host.Stop();
        std::string error;
        ASSERT_TRUE(host.Start(options, error)) << error;
    }

    // Writes a player's account into the accounts file as another writer of it would.
    void Seed(const std::string& player, std::int32_t adCoin, bool bound) const {
        std::string error;
        // This is a second store on the file the running server uses. Tests seed a player before
        // connecting it, so that the server finds the account instead of starting a new one.
        const auto store = AccountStore::Open(options.accountsFile, error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->Save({.playerId = player,
                                 .gameId = "g",
                                 .adCoin = adCoin,
                                 .adCount = kAdCount,
                                 .openId = bound ? "o-1" : "",
                                 .userId = bound ? "u-1" : ""}));
    }

    // Connects a player.
    Session Connect(const std::string& player) const {
        // No session exists yet, so request and answer are both sealed with the common message
        // key; everything later uses the session's own key.
        const ServiceAnswer answer = services_test::Exchange(
            host.Addresses().gameServerUrl, "POST", "/connect", "",
            MessageCipher::Encrypt(kKey, Json{{"playerId", player}}.dump()));
        // "msg" holds JSON as text, so it needs a second parse after the envelope.
        const Json msg = Json::parse(Open(answer, kKey)["msg"].get<std::string>());
        return {msg["token"], msg["signKey"]};
    }

    // The answer of "withdraw" with `withdrawId`.
    Json Withdraw(const Session& session, const std::string& withdrawId) const {
        const ServiceAnswer answer = services_test::Exchange(
            host.Addresses().gameServerUrl, "POST", "/withdraw", "token: " + session.token + "\r\n",
            MessageCipher::Encrypt(session.key, Json{{"withdrawId", withdrawId}}.dump()));
        const Json envelope = Open(answer, session.key);
        // The envelope says "success" for a refused withdrawal too, since the message itself was
        // handled. Whether money was paid is told by "success" inside "msg".
        EXPECT_EQ(envelope.value("status", ""), "success");
        return Json::parse(envelope.value("msg", "{}"));
    }

    // The answer of a session message without body fields but `body`.
    Json Send(const Session& session, const std::string& id, const Json& body) const {
        const ServiceAnswer answer = services_test::Exchange(
            host.Addresses().gameServerUrl, "POST", "/" + id, "token: " + session.token + "\r\n",
            MessageCipher::Encrypt(session.key, body.dump()));
        return Json::parse(Open(answer, session.key).value("msg", "{}"));
    }

    // The decrypted envelope of an answer.
    static Json Open(const ServiceAnswer& answer, const std::string& key) {
        EXPECT_EQ(answer.status, 200);
        const auto plain = MessageCipher::Decrypt(key, answer.body);
        // A body that does not decrypt becomes an empty object, so that value() falls back to its
        // default and the comparison fails, rather than an exception ending the test.
        return plain ? Json::parse(*plain) : Json::object();
    }

    // The withdrawal answer of a payment made or repeated with these balances.
    static Json Paid(std::int32_t adCoin) {
        // A withdrawal spends coins but leaves the video count alone, so adCount stays at the
        // seeded number.
        return {{"success", true}, {"adCoin", adCoin}, {"adCount", kAdCount}};
    }

    // Members are destroyed in reverse order: the host, declared last, stops and releases its
    // files before the folder goes.
    const zeph_test::TempFolder folder;
    ServicesOptions options;
    ServicesHost host;
};

// One withdrawal asked after others were paid.
struct PayCase {
    const char* name;
    bool bound;                       // the account has WeChat bound
    std::int32_t adCoin;              // advertisement coins before the first payment
    // These are paid through the server in this order, so each must itself be payable.
    std::vector<const char*> before;  // withdrawals paid first
    const char* withdrawId;           // the withdrawal asked
    bool paid;                        // whether it is paid
    // The stored balance is compared with it too, so answer and account cannot drift apart.
    std::int32_t adCoinAfter;         // the coins answered
    // For example, 0.3 in the table is 3000 here. It is 0 for refusals and is not looked at then.
    std::int64_t amount;              // ten-thousandths of a yuan paid, or the reason refused
    const char* reason;               // the reason logged for a refusal
};

// An id is row times 100 plus ordinal, on top of 0 for cash-out options, 100000 for daily targets
// and 200000 for seven-day milestones. So "203" is the third payment of option 2, "100102" the
// second of daily target 1 and "200101" the first of milestone 1. Ordinals must follow one
// another, and a cash-out option opens once the enabled ones before it are used up.
TEST_F(WithdrawTest, PaysWhatItsTablesAndLedgerAllow) {
    // Costs follow the list in the table: from 100 coins, "101" leaves 97, "201" 87, "202" 67 and
    // "203" 37. With 12 coins "101" leaves 9, one short of the 10 for "201"; with 13 it leaves
    // exactly 10, which is enough. Daily targets and milestones cost no coins. Option 4 opens
    // although option 3 is unpaid, as that one is disabled: 200 - 3 - 10 - 20 - 30 - 40 = 97.
    // Milestone 1 pays 45000 from its actual amount 4.5, not 50000.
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
        {"daily target", true, 5, {}, "100101", true, 5, 5000, ""},
        {"daily up to number", true, 5, {"100101"}, "100102", true, 5, 5000, ""},
        {"daily beyond number", true, 5, {"100101", "100102"}, "100103", false, 5, 0, "used up"},
        {"daily ordinal skipped", true, 5, {}, "100102", false, 5, 0, "not the next"},
        {"seven-day", true, 5, {}, "200101", true, 5, 45000, ""},
        {"seven-day once", true, 5, {"200101"}, "200102", false, 5, 0, "used up"},
        {"tables apart", true, 5, {"101", "100101"}, "200101", true, 2, 45000, ""},
    };
    int player = 0;
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case keeps the ledgers and coins of the cases apart on the one
        // server.
        const std::string playerId = "p-" + std::to_string(++player);
        Seed(playerId, c.adCoin, c.bound);
        const Session session = Connect(playerId);
        for (const char* id : c.before) {
            ASSERT_EQ(Withdraw(session, id)["success"], true) << id;
        }
        // The capture begins after the earlier payments, so that the reason found in it belongs to
        // the withdrawal under test.
        engine::LogCapture log;
        const Json answer = Withdraw(session, c.withdrawId);
        EXPECT_EQ(answer,
                  (Json{{"success", c.paid}, {"adCoin", c.adCoinAfter}, {"adCount", kAdCount}}));
        const std::vector<Payment> ledger = host.Server().Payments(playerId);
        // A refusal must not leave an entry: the ledger grows by one for a payment and by none
        // otherwise.
        ASSERT_EQ(ledger.size(), c.before.size() + (c.paid ? 1 : 0));
        if (c.paid) {
            EXPECT_EQ(ledger.back().withdrawId, c.withdrawId);
            EXPECT_EQ(ledger.back().amount, c.amount);
        } else {
            // The reason is looked for in the log because the answer has no room for it: it holds
            // success and the two balances, nothing more.
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.reason));
        }
        EXPECT_EQ(host.Server().Account(playerId)->adCoin, c.adCoinAfter);
    }
}

// The daily limit caps the coins, not the count of videos. The coins earned are kept with the day
// they belong to, so a stored day other than today no longer counts against the limit.
TEST_F(WithdrawTest, CountedVideosEarnAdCoinsUpToTheDailyLimitAndAgainOnAnotherDay) {
    Seed("p-ads", 0, true);
    const Session session = Connect("p-ads");
    const Json video = {{"adType", 1}, {"aAdInfo", Json::object()}};
    for (int i = 0; i < GameServer::kDailyAdCoinLimit + 2; ++i) {
        // Even the two videos past the limit are answered as counted; they just earn no coin.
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
        // The full limit is put down for a day long past. If the server looked at the number
        // without its date, the next video would earn nothing.
        ASSERT_TRUE(store->SetAdCoinsOn("p-ads", "2000-01-01", GameServer::kDailyAdCoinLimit));
    }
    ASSERT_NO_FATAL_FAILURE(Restart());
    const Session later = Connect("p-ads");
    Send(later, "addadcount", video);
    balances = Send(later, "syncadcount", Json::object());
    // The coins of the first day stay, and one video adds one.
    EXPECT_EQ(balances["adCoin"], GameServer::kDailyAdCoinLimit + 1);
}

// Clients repeat a withdrawal when its answer got lost. An id that is already in the ledger counts
// as success again, without a new entry or a charge.
TEST_F(WithdrawTest, ARetryIsAnsweredAsPaidWithoutASecondPaymentOrCharge) {
    Seed("p-1", 100, true);
    const Session session = Connect("p-1");
    EXPECT_EQ(Withdraw(session, "101"), Paid(97));
    EXPECT_EQ(Withdraw(session, "201"), Paid(87));
    EXPECT_EQ(Withdraw(session, "201"), Paid(87));
    // A repeated answer shows the balance of now: "101" was first answered with 97, but "201" has
    // been paid since, so it is 87.
    EXPECT_EQ(Withdraw(session, "101"), Paid(87));
    const std::vector<Payment> ledger = host.Server().Payments("p-1");
    ASSERT_EQ(ledger.size(), 2U);
    // The entry keeps what the payment cost, here the first number of "10,20,30".
    EXPECT_EQ(ledger[1].adCoinCost, 10);
}

TEST_F(WithdrawTest, TheLedgerAndBalancesOutliveARestartOnTheSameFile) {
    Seed("p-1", 100, true);
    Session session = Connect("p-1");
    EXPECT_EQ(Withdraw(session, "101"), Paid(97));
    EXPECT_EQ(Withdraw(session, "201"), Paid(87));

    ASSERT_NO_FATAL_FAILURE(Restart());
    // The session is opened anew after the restart, with a new token and key.
    session = Connect("p-1");
    EXPECT_EQ(Withdraw(session, "201"), Paid(87));  // the retry of an answer lost in the restart
    EXPECT_EQ(Withdraw(session, "202"), Paid(67));  // the count of option 2 came from the file
    const std::vector<Payment> ledger = host.Server().Payments("p-1");
    ASSERT_EQ(ledger.size(), 3U);
    const auto expected = [](const char* id, zeph::WithdrawTable table, std::int32_t row,
                             std::int32_t ordinal, std::int64_t amount, std::int32_t cost) {
        return std::tuple(std::string(id), table, row, ordinal, amount, cost);
    };
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        const Payment& p = ledger[i];
        // Whole tuples are compared, so a mismatch shows all fields of the entry at once. The
        // amount of 1.0 is 10000 both times, while the cost rises from 10 to 20 with the ordinal.
        EXPECT_EQ(std::tuple(p.withdrawId, p.table, p.rowId, p.ordinal, p.amount, p.adCoinCost),
                  (std::vector{expected("101", zeph::WithdrawTable::CashOut, 1, 1, 3000, 3),
                               expected("201", zeph::WithdrawTable::CashOut, 2, 1, 10000, 10),
                               expected("202", zeph::WithdrawTable::CashOut, 2, 2, 10000, 20)}[i]));
        EXPECT_EQ(p.playerId, "p-1");
        // The time of payment depends on the clock, so it is just required to be set.
        EXPECT_GT(p.paidAt, 0);
    }
}

// All eight requests share one session and one id. Whichever is handled first pays, and the others
// must find its entry and be answered as retries.
TEST_F(WithdrawTest, DuplicateRequestsAtTheSameTimePayOnce) {
    Seed("p-1", 100, true);
    const Session session = Connect("p-1");
    // The vector has its full size before the threads start, so it does not move and each thread
    // writes an element of its own.
    std::vector<Json> answers(8);
    std::vector<std::thread> threads;
    for (Json& answer : answers) {
        threads.emplace_back([&] { answer = Withdraw(session, "101"); });
    }
    for (std::thread& thread : threads) {
        // The answers may be read once all threads have ended, not before.
        thread.join();
    }
    for (const Json& answer : answers) {
        EXPECT_EQ(answer, Paid(97));
    }
    EXPECT_EQ(host.Server().Payments("p-1").size(), 1U);
    EXPECT_EQ(host.Server().Account("p-1")->adCoin, 97);
}

TEST_F(WithdrawTest, AnAccountStoredByTheEarlierServerLoadsWithItsPaidIdsInTheLedger) {
    // The server is stopped while the old record is written, so that it meets it at the next
    // start.
    host.Stop();
    {
        const auto earlier = engine::Prefs::Open(options.accountsFile);
        ASSERT_TRUE(earlier);
        // The earlier server kept an account as one JSON text under a key in the same file, with
        // the paid ids as a list.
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
    // The two entries are "101" and "201": the old "15" is not a withdrawal id and gets no entry.
    ASSERT_EQ(host.Server().Payments("p-1").size(), 2U);
    // The old list did not say what a payment cost, so the moved entry has cost 0 and the 50 coins
    // are taken over unchanged.
    EXPECT_EQ(host.Server().Payments("p-1")[0].adCoinCost, 0);

    ASSERT_NO_FATAL_FAILURE(Restart());  // the account moved once; it is not read again
    // Reading the old record once more would bring back 50 coins and undo the payment of "201".
    EXPECT_EQ(host.Server().Account("p-1")->adCoin, 40);
    // The move removes the old key, which is what keeps later starts from repeating it.
    EXPECT_FALSE(engine::Prefs::Open(options.accountsFile)->HasKey("account:p-1"));
}

TEST_F(WithdrawTest, BindingRecordsIdsThatAreGivenAndBounded) {
    // Parentheses are needed here: this makes a text of that many "o", where braces would make a
    // list of characters. It is the longest id allowed, so one more character is refused.
    const std::string longest(GameServer::kMaxWeChatIdLength, 'o');
    struct BindCase {
        std::string userId, openId;
        bool bound;
    };
    // Both ids must be given and within the limit; the last case sits exactly on it and is
    // accepted.
    const std::vector<BindCase> cases = {{"u-1", "", false},
                                         {"", "o-1", false},
                                         {"u-1", longest + "o", false},
                                         {longest + "u", "o-1", false},
                                         {"u-1", longest, true}};
    int player = 0;
    for (const BindCase& c : cases) {
        SCOPED_TRACE(c.openId.size());
        const std::string playerId = "p-" + std::to_string(++player);
        // The account has coins enough and lacks just the binding, so whether "101" is paid
        // depends on the binding alone.
        Seed(playerId, 100, false);
        const Session session = Connect(playerId);
        const ServiceAnswer answer = services_test::Exchange(
            host.Addresses().gameServerUrl, "POST", "/bindwechat",
            "token: " + session.token + "\r\n",
            MessageCipher::Encrypt(session.key,
                                   Json{{"userId", c.userId}, {"openId", c.openId}}.dump()));
        EXPECT_EQ(Json::parse(Open(answer, session.key).value("msg", "{}")),
                  (Json{{"success", c.bound}}));
        // A refused binding must leave the account a guest, not half bound with one id.
        EXPECT_EQ(!host.Server().Account(playerId)->Guest(), c.bound);
        EXPECT_EQ(Withdraw(session, "101")["success"], c.bound);
    }
}

// An unreadable account must be an error and not be taken for a missing one: a new account saved
// in its place would wipe out coins and binding.
TEST_F(WithdrawTest, AnAccountThatCannotBeReadIsNotStartedAnewOverIt) {
    Seed("p-1", 100, true);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(options.accountsFile.c_str(), &db), SQLITE_OK);
    // SQLite integers hold 64 bits, so it stores 1 << 40 = 1099511627776 without complaint, but
    // the balance is a 32-bit number with 2147483647 as its largest value.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE accounts SET ad_coin = 1 << 40", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const ServiceAnswer refused =
        services_test::Exchange(host.Addresses().gameServerUrl, "POST", "/connect", "",
                                MessageCipher::Encrypt(kKey, Json{{"playerId", "p-1"}}.dump()));
    EXPECT_EQ(refused.status, 500);
    // Only the balance is put right; the other columns are as they were before the refused
    // connect.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE accounts SET ad_coin = 100", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // 100 - 3 = 97, and an account without its binding would not have been paid.
    EXPECT_EQ(Withdraw(Connect("p-1"), "101"), Paid(97));  // the binding and balances stayed
}

// Tables are replaced one by one as a whole: the published "WithDraw" leaves none of the shipped
// rows, and the other tables still come from the shipped files.
TEST(WithdrawTables, APublishedTableReplacesTheShippedOneOfItsNameOnly) {
    zeph::TableJson published;
    published.TableList.push_back(
        {.TableName = "WithDraw", .TableValue = R"([{"id": 7, "amount": 1, "maxCount": 1}])"});
    std::string error;
    const auto tables = PayTables::Load(&published, error);
    ASSERT_TRUE(tables) << error;
    ASSERT_EQ(tables->cashOut.size(), 1U);
    EXPECT_EQ(tables->cashOut[0].id, 7);
    const auto shipped = engine::Resources::LoadText("Config/WithDrawVideo.json");
    ASSERT_TRUE(shipped) << "no shipped tables (set ZEPH_ASSETS)";
    EXPECT_EQ(tables->dailyBenefit.size(), Json::parse(*shipped).size());
    EXPECT_FALSE(tables->dailyBenefit.empty());

    published.TableList[0].TableValue = R"([{"id": 7, "amount": "much"}])";
    // A broken published table fails the load with its name in the reason. It does not fall back
    // to the shipped table, which would pay by other rules than those published.
    EXPECT_FALSE(PayTables::Load(&published, error));
    EXPECT_NE(error.find("WithDraw"), std::string::npos);
}

}  // namespace
}  // namespace services
