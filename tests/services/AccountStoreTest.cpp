// The stores' behaviour, the same cases against the embedded SQLite file and against a real
// PostgreSQL server started for the suite: accounts, WeChat identities held once, the ledger
// paying an id once, the evidence, transactions, sessions, two stores on one database locking a
// player's account against each other, a later schema refused, and the real-name records.
#include "services/AccountStore.h"
#include "services/PostgresConnection.h"
#include "services/PostgresStores.h"
#include "services/RealNameStore.h"
#include "tests/support/PostgresServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

namespace services {
namespace {

// Which store a case runs against.
enum class Backend { Sqlite, Postgres };

// gtest builds a new fixture object for each case, so the folder and location are fresh every
// time, while the static server and database counter carry over from case to case. SetUp turns the
// backend parameter into a location string, and the bodies hand that string to the stores without
// caring which backend it names. Calling OpenAccounts twice in one case gives two separate stores
// on the same database.
class AccountStoreTest : public testing::TestWithParam<Backend> {
protected:
    // One server for the suite; each test has a database of its own.
    static void SetUpTestSuite() {
        // This set-up runs only for the parameterised suite, so the plain test of an unreachable
        // database calls Install for itself.
        PostgresStores::Install();
        // Whether the server came up is not checked here but in SetUp, and only for PostgreSQL
        // cases, so the SQLite ones still run when it failed to start.
        server = std::make_unique<zeph_test::PostgresServer>();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        if (GetParam() == Backend::Sqlite) {
            location = (folder.Path() / "accounts.db").string();
            return;
        }
        // A fatal failure in SetUp makes gtest skip the test body, so a server that did not start
        // shows up as its own error and not as a string of failed store calls.
        ASSERT_TRUE(server->Running()) << server->Error();
        // The databases are named t1, t2 and so on. The counter has to be static: as a plain
        // member it would start from 0 in every fixture object and each test would ask for t1
        // again.
        const std::string name = "t" + std::to_string(++databases);
        ASSERT_TRUE(server->CreateDatabase(name));
        location = server->Url(name);
    }

    // The accounts store at the test's location.
    std::unique_ptr<AccountStore> OpenAccounts() const {
        std::string error;
        auto store = AccountStore::Open(location, error);
        // ASSERT_TRUE returns without a value and so cannot stand in a function that returns one.
        // This only records the failure, and callers must check the pointer before using it.
        EXPECT_TRUE(store) << error;
        return store;
    }

    // Sets the recorded schema version of the accounts tables as a later server would.
    void SetSchemaVersion(int version) const {
        // The version lives in a different place on each backend: in the file's user_version for
        // SQLite, and in a row of schema_version for PostgreSQL, where the store column keeps the
        // change to the accounts tables.
        if (GetParam() == Backend::Sqlite) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(location.c_str(), &db), SQLITE_OK);
            const std::string sql = "PRAGMA user_version = " + std::to_string(version);
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
            return;
        }
        std::string error;
        const auto db = PostgresConnection::Connect(location, error);
        ASSERT_TRUE(db) << error;
        EXPECT_TRUE(db->Execute("UPDATE schema_version SET version = $1 WHERE store = 'accounts'",
                                {std::int64_t{version}}, "set the version"));
    }

    // An account whose identity follows from one short tag: "1" gives the open id "o-1" and the
    // user id "u-1". An empty tag leaves both ids empty, which stands for an account bound to no
    // WeChat identity.
    static ServerAccount Account(const std::string& player, std::int32_t adCoin,
                                 const std::string& wechat = "") {
        return {.playerId = player,
                .gameId = "g",
                .adCoin = adCoin,
                .adCount = 2,
                .openId = wechat.empty() ? "" : "o-" + wechat,
                .userId = wechat.empty() ? "" : "u-" + wechat};
    }

    // Copies the compared fields into one tuple, so a single EXPECT_EQ covers them together. A
    // field added to ServerAccount is not compared until it is listed here.
    static auto Fields(const ServerAccount& a) {
        return std::tuple(a.playerId, a.gameId, a.adCoin, a.adCount, a.openId, a.userId);
    }

    // Everything but the four arguments is fixed, so two calls with the same arguments give equal
    // payments and a test can rebuild the expected one. The shared paidAt also means that time
    // cannot tell two of these payments apart.
    static Payment PaymentOf(const std::string& player, const std::string& id, std::int32_t row,
                             std::int32_t cost) {
        return {.playerId = player,
                .withdrawId = id,
                .table = zeph::WithdrawTable::CashOut,
                .rowId = row,
                .ordinal = 1,
                .amount = 3000,
                .adCoinCost = cost,
                .paidAt = 1798200000,
                .openId = "o-1",
                .userId = "u-1"};
    }

    static inline std::unique_ptr<zeph_test::PostgresServer> server;
    static inline int databases = 0;
    const zeph_test::TempFolder folder;
    // A file path for SQLite or a connection URL for PostgreSQL, set by SetUp before the body
    // runs.
    std::string location;
};

TEST_P(AccountStoreTest, AccountsAreWrittenReadAndReplaced) {
    const auto store = OpenAccounts();
    ASSERT_TRUE(store);
    // Filled beforehand on purpose: the check after Find then proves that a missing account
    // empties the optional. Find's own result tells whether the read worked, not whether there was
    // an account.
    std::optional<ServerAccount> found = Account("x", 1);
    ASSERT_TRUE(store->Find("p-1", found));
    EXPECT_FALSE(found) << "none yet";
    ASSERT_TRUE(store->Save(Account("p-1", 40, "1")));
    // The same player with 37 coins in place of 40. The second save must succeed and replace the
    // first, not collide with it.
    ASSERT_TRUE(store->Save(Account("p-1", 37, "1")));
    ASSERT_TRUE(store->Find("p-1", found));
    ASSERT_TRUE(found);
    EXPECT_EQ(Fields(*found), Fields(Account("p-1", 37, "1")));
}

TEST_P(AccountStoreTest, AWeChatIdentityBelongsToOneAccount) {
    const auto store = OpenAccounts();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Save(Account("p-1", 0, "1")));
    struct BindCase {
        const char* name;
        std::string openId, userId;
        AccountStore::Binding binding;
    };
    // The first two cases each share just one half of p-1's identity, so either id alone is enough
    // for a refusal. The last shares neither.
    const std::vector<BindCase> cases = {
        {"the open id of another", "o-1", "u-2", AccountStore::Binding::Taken},
        {"the user id of another", "o-2", "u-1", AccountStore::Binding::Taken},
        {"a fresh identity", "o-2", "u-2", AccountStore::Binding::Bound},
    };
    for (const BindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the transaction opens, with 5 coins and no identity. The 6 coins found at
        // the end can then only come from the write inside the transaction.
        ASSERT_TRUE(store->Save(Account("p-2", 5)));
        // Inside a message's transaction, a refused identity leaves its other writes standing.
        AccountStore::Transaction transaction(*store);
        ASSERT_TRUE(transaction.Open());
        ASSERT_TRUE(store->Save(Account("p-2", 6)));
        // PostgreSQL rejects further statements in a transaction once one has failed, unless it is
        // rolled back to a savepoint. The MarkActive and Commit that follow therefore show that a
        // Taken result leaves the transaction usable.
        EXPECT_EQ(store->BindWeChat("p-2", c.openId, c.userId), c.binding);
        ASSERT_TRUE(store->MarkActive("p-2", "2026-12-25"));
        ASSERT_TRUE(transaction.Commit());
        std::optional<ServerAccount> found;
        ASSERT_TRUE(store->Find("p-2", found));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->adCoin, 6);
        EXPECT_EQ(found->openId, c.binding == AccountStore::Binding::Bound ? c.openId : "");
    }
    EXPECT_FALSE(store->Save(Account("p-3", 0, "1"))) << "saving another's identity is refused";
}

TEST_P(AccountStoreTest, TheLedgerHoldsOnePaymentOfEachWithdrawalId) {
    const auto store = OpenAccounts();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->AddPayment(PaymentOf("p-1", "201", 2, 10)));
    ASSERT_TRUE(store->AddPayment(PaymentOf("p-1", "101", 1, 3)));
    ASSERT_TRUE(store->AddPayment(PaymentOf("p-2", "101", 1, 3))) << "another player's id";
    // Same player and id but a cost of 4 instead of 3. The refusal must leave the first payment as
    // it was, which the next lookup confirms by finding the cost of 3.
    EXPECT_FALSE(store->AddPayment(PaymentOf("p-1", "101", 1, 4)));
    EXPECT_EQ(store->FindPayment("p-1", "101"), PaymentOf("p-1", "101", 1, 3));
    EXPECT_FALSE(store->FindPayment("p-1", "102"));
    // Payments come back in the order they were added, 201 before 101, not sorted by id.
    EXPECT_EQ(store->Payments("p-1"),
              (std::vector{PaymentOf("p-1", "201", 2, 10), PaymentOf("p-1", "101", 1, 3)}));
    // Uses row 1 again, but of the other table. If PaidCounts ignored the table, row 1 would count
    // 2 for CashOut instead of 1.
    Payment benefit = PaymentOf("p-1", "100101", 1, 0);
    benefit.table = zeph::WithdrawTable::DailyBenefit;
    ASSERT_TRUE(store->AddPayment(benefit));
    EXPECT_EQ(store->PaidCounts("p-1", zeph::WithdrawTable::CashOut),
              (std::map<std::int32_t, std::int32_t>{{1, 1}, {2, 1}}));
    EXPECT_EQ(store->PaidCounts("p-1", zeph::WithdrawTable::DailyBenefit),
              (std::map<std::int32_t, std::int32_t>{{1, 1}}));
}

TEST_P(AccountStoreTest, TheEvidenceIsCountedByDayAndTarget) {
    const auto store = OpenAccounts();
    ASSERT_TRUE(store);
    // The flag picks which of the day's two counters goes up: false twice and true once give the 2
    // and 1 expected below.
    ASSERT_TRUE(store->CountVideo("p-1", "2026-12-26", false));
    ASSERT_TRUE(store->CountVideo("p-1", "2026-12-26", true));
    ASSERT_TRUE(store->CountVideo("p-1", "2026-12-26", false));
    // An earlier day marked after a later one, and marked twice: it must appear once, with both
    // counters at 0, and come first because Days sorts by date.
    ASSERT_TRUE(store->MarkActive("p-1", "2026-12-25"));
    ASSERT_TRUE(store->MarkActive("p-1", "2026-12-25"));
    EXPECT_EQ(store->Days("p-1"),
              (std::vector<AccountDay>{{"2026-12-25", 0, 0}, {"2026-12-26", 2, 1}}));
    EXPECT_EQ(store->Days("p-2"), std::vector<AccountDay>());

    // Each call adds one to every target it lists, so target 1 reaches 2 and target 2 reaches 1.
    // Clearing target 2 then removes its entry altogether instead of leaving a 0.
    ASSERT_TRUE(store->CountBenefitVideo("p-1", {1, 2}));
    ASSERT_TRUE(store->CountBenefitVideo("p-1", {1}));
    ASSERT_TRUE(store->ClearBenefitVideos("p-1", 2));
    EXPECT_EQ(store->BenefitVideos("p-1"), (std::map<std::int32_t, std::int32_t>{{1, 2}}));

    EXPECT_EQ(store->AdCoinsOn("p-1", "2026-12-25"), 0);
    ASSERT_TRUE(store->SetAdCoinsOn("p-1", "2026-12-25", 50));
    EXPECT_EQ(store->AdCoinsOn("p-1", "2026-12-25"), 50);
    // Only one day's coins are kept per player: setting the 26th drops the 50 stored for the 25th,
    // which reads as 0 again.
    ASSERT_TRUE(store->SetAdCoinsOn("p-1", "2026-12-26", 1));
    EXPECT_EQ(store->AdCoinsOn("p-1", "2026-12-26"), 1);
    EXPECT_EQ(store->AdCoinsOn("p-1", "2026-12-25"), 0) << "an earlier day is forgotten";
}

TEST_P(AccountStoreTest, AnUncommittedTransactionStoresNothing) {
    const auto store = OpenAccounts();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Save(Account("p-1", 10)));
    {
        // The block ends without Commit, so the transaction's destructor has to undo both the
        // balance of 7 and the payment.
        AccountStore::Transaction transaction(*store);
        ASSERT_TRUE(transaction.Open());
        ASSERT_TRUE(store->Save(Account("p-1", 7)));
        ASSERT_TRUE(store->AddPayment(PaymentOf("p-1", "101", 1, 3)));
    }
    std::optional<ServerAccount> found;
    ASSERT_TRUE(store->Find("p-1", found));
    EXPECT_EQ(found->adCoin, 10);
    EXPECT_TRUE(store->Payments("p-1").empty());
}

TEST_P(AccountStoreTest, APlayerHoldsOneSessionThatEndsWhenUnused) {
    constexpr std::int64_t kIdle = 100;
    const auto store = OpenAccounts();
    ASSERT_TRUE(store);
    // Gives the player of a live session, or an empty string when the token is unknown or its
    // session has ended. A successful call is itself a use, so the order and times of the checks
    // below matter.
    const auto playerOf = [&](const std::string& token, std::int64_t now) {
        const auto session = store->UseSession(token, now, kIdle);
        return session ? session->playerId : "";
    };
    ASSERT_TRUE(store->OpenSession("t-1", {"p-1", "k-1"}, 0, kIdle));
    ASSERT_TRUE(store->OpenSession("t-2", {"p-2", "k-2"}, 0, kIdle));
    ASSERT_TRUE(store->OpenSession("t-3", {"p-1", "k-3"}, 1, kIdle));
    EXPECT_EQ(playerOf("t-1", 2), "") << "ended by the player's newer session";
    const auto newer = store->UseSession("t-3", 2, kIdle);
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->key, "k-3");
    EXPECT_EQ(playerOf("t-unknown", 2), "");
    // Each use counts the idle time again; one unused for it is gone.
    EXPECT_EQ(playerOf("t-3", kIdle), "p-1");
    // The last use was at 100, so at 199 the session has been idle for 99 and still lives. This
    // use moves its start of idleness to 199.
    EXPECT_EQ(playerOf("t-3", 2 * kIdle - 1), "p-1");
    EXPECT_EQ(playerOf("t-2", 2 * kIdle - 1), "") << "unused since 0";
    // Idle since 199, so at 299 exactly 100 have passed: a session ends on reaching the idle time,
    // not one unit after it.
    EXPECT_EQ(playerOf("t-3", 3 * kIdle - 1), "");
}

TEST_P(AccountStoreTest, TwoStoresOnOneDatabaseWaitForEachOthersLockedAccount) {
    const auto first = OpenAccounts();
    const auto second = OpenAccounts();
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->Save(Account("p-1", 10)));
    // Each adds a coin to what it read: the second must read what the first wrote, or one
    // coin is lost.
    const auto addCoin = [](AccountStore& store) {
        // Opened before the read, since the lock has to cover the whole read, change and write.
        AccountStore::Transaction transaction(store);
        std::optional<ServerAccount> found;
        if (!transaction.Open() || !store.Find("p-1", found) || !found) {
            return false;
        }
        // Holds the transaction open between read and write, long enough for the other store to
        // try the same account meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ++found->adCoin;
        return store.Save(*found) && transaction.Commit();
    };
    bool firstDone = false;
    bool secondDone = false;
    std::thread other([&] { firstDone = addCoin(*first); });
    // Gives the thread time to take the account first, so the second store starts while the first
    // still sleeps. The expected total does not depend on who wins.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    secondDone = addCoin(*second);
    // firstDone is written by the thread and may only be read after the join.
    other.join();
    EXPECT_TRUE(firstDone && secondDone);
    std::optional<ServerAccount> found;
    ASSERT_TRUE(first->Find("p-1", found));
    // 10 and one coin from each store. Had both read 10, both would have saved 11.
    EXPECT_EQ(found->adCoin, 12);
    EXPECT_FALSE(second->AddPayment(PaymentOf("p-1", "101", 1, 3)) &&
                 first->AddPayment(PaymentOf("p-1", "101", 1, 3)))
        << "the id is paid once across stores";
}

TEST_P(AccountStoreTest, ALaterSchemaVersionIsRefusedWithItsReason) {
    // Creates the tables and their recorded version. The store is a temporary, closed again before
    // the version is changed.
    ASSERT_TRUE(OpenAccounts());
    SetSchemaVersion(AccountStore::kSchemaVersion + 1);
    std::string error;
    EXPECT_FALSE(AccountStore::Open(location, error));
    EXPECT_NE(error.find("later"), std::string::npos) << error;
    EXPECT_NE(error.find(std::to_string(AccountStore::kSchemaVersion + 1)), std::string::npos)
        << error;
}

TEST_P(AccountStoreTest, RealNameRecordsAreWrittenAndTheirLoginUpdated) {
    std::string error;
    const std::string at =
        GetParam() == Backend::Sqlite ? (folder.Path() / "realname.db").string() : location;
    const auto store = RealNameStore::Open(at, error);
    ASSERT_TRUE(store) << error;
    // The birth date is a leap day, which must come back from the database unchanged.
    const RealNameRecord record{.appId = 7,
                                .playerId = "p-1",
                                .pi = "pi-1",
                                .idSalt = "ab",
                                .idDigest = "cd",
                                .birthDate = std::chrono::year(2000) / 2 / 29,
                                .lastLogin = 0};
    EXPECT_FALSE(store->Find(7, "p-1"));
    ASSERT_TRUE(store->Save(record));
    // Changes the login time alone: the pi and birth date read back below are still those of the
    // saved record.
    ASSERT_TRUE(store->SetLastLogin(7, "p-1", 1798200000));
    const auto found = store->Find(7, "p-1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->pi, "pi-1");
    EXPECT_EQ(found->birthDate, record.birthDate);
    EXPECT_EQ(found->lastLogin, 1798200000);
    EXPECT_FALSE(store->Find(8, "p-1")) << "another application";
}

TEST_P(AccountStoreTest, ATimedRequestIsRecordedOnceForEveryStoreOnTheDatabase) {
    std::string error;
    const std::string at =
        GetParam() == Backend::Sqlite ? (folder.Path() / "realname.db").string() : location;
    const auto first = RealNameStore::Open(at, error);
    const auto second = RealNameStore::Open(at, error);
    ASSERT_TRUE(first && second) << error;
    // The arguments are the signature, the request's time and the start of the window. A time of
    // 1000 lies inside a window starting at 700, so the first call records it and the repeat
    // returns false.
    EXPECT_EQ(first->RecordRequest("sig-1", 1000, 700), true);
    EXPECT_EQ(first->RecordRequest("sig-1", 1000, 700), false);
    EXPECT_EQ(second->RecordRequest("sig-1", 1000, 700), false) << "seen by the other store";
    EXPECT_EQ(second->RecordRequest("sig-2", 1000, 700), true);
    // Once its time left the window it is forgotten (a request that old is refused as stale).
    EXPECT_EQ(second->RecordRequest("sig-3", 1400, 1001), true);
    // With the window starting at 1001, the record made at 1000 no longer counts and the signature
    // is taken as new. The store does not judge the request's own age, so the caller has to.
    EXPECT_EQ(first->RecordRequest("sig-1", 1000, 1001), true);
}

TEST(StoreLocation, APostgresAddressIsToldFromAnSqliteFile) {
    // The scheme at the start of the string decides. A path that merely contains the word
    // postgresql is a file, and so is an empty location.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"postgresql://zeph@db/zeph", true},    {"postgres://db/zeph", true},
        {"postgresql:///zeph?host=/tmp", true}, {"accounts.db", false},
        {"data/postgresql.db", false},          {"", false},
    };
    for (const auto& [location, postgres] : cases) {
        EXPECT_EQ(AccountStore::IsPostgres(location), postgres) << location;
    }
}

TEST(StoreLocation, AnUnreachableDatabaseIsRefusedWithTheReason) {
    PostgresStores::Install();
    const zeph_test::TempFolder folder;
    // A host that is a directory path makes libpq look for a Unix socket there. The folder is
    // empty, so connecting fails without any network access.
    const std::string nowhere = "postgresql:///zeph?host=" + folder.Path().string() + "&port=1";
    std::string error;
    EXPECT_FALSE(AccountStore::Open(nowhere, error));
    EXPECT_NE(error.find("cannot connect to the accounts database"), std::string::npos) << error;
    EXPECT_FALSE(RealNameStore::Open(nowhere, error));
    EXPECT_NE(error.find("cannot connect to the real-name database"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "no SQLite file made of it";
}

INSTANTIATE_TEST_SUITE_P(Stores, AccountStoreTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& backend) {
                             // Becomes the last part of each test's name, as in
                             // AccountsAreWrittenReadAndReplaced/Sqlite. gtest requires these
                             // names to be unique and made of letters, digits and underscores.
                             return backend.param == Backend::Sqlite ? "Sqlite" : "Postgres";
                         });

}  // namespace
}  // namespace services
