/*
 * Keeps accounts, the payment ledger, daily counts and sessions in one SQLite file. Opening
 * creates the tables, moves accounts left in an older table into them and then raises the schema
 * version, in that order, before the store is handed out. After that each operation prepares its
 * own short-lived statements on the shared connection, and the rules on duplicates rest on the
 * tables' unique keys rather than on checks made beforehand. Operations open no transaction of
 * their own; Begin, CommitTransaction and Rollback let several of them succeed or fail together.
 */
#include "services/SqliteAccountStore.h"

#include "engine/log/Log.h"
#include "services/LedgerRow.h"
#include "services/SqlStatement.h"

#include <sqlite3.h>

#include <system_error>
#include <utility>

namespace services {

namespace {

// Runs at each open, so every statement tolerates what already exists. These are the tables as
// they stand before kToVersion1, which a new file goes through as well: the identity columns of
// payments must stay out of here, or its ALTER TABLE would fail on a duplicate column. The unique
// keys carry rules the methods count on: one ledger row per player and withdrawal id, one row per
// player and day, one session per player.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " player_id TEXT PRIMARY KEY NOT NULL,"
    " game_id TEXT NOT NULL,"
    " ad_coin INTEGER NOT NULL,"
    " ad_count INTEGER NOT NULL,"
    " open_id TEXT NOT NULL,"
    " user_id TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS payments ("
    " player_id TEXT NOT NULL,"
    " withdraw_id TEXT NOT NULL,"
    " table_kind TEXT NOT NULL CHECK (table_kind IN ('cashout', 'dailybenefit', 'sevengoal')),"
    " row_id INTEGER NOT NULL,"
    " ordinal INTEGER NOT NULL,"
    " amount INTEGER NOT NULL,"
    " ad_coin_cost INTEGER NOT NULL,"
    " paid_at INTEGER NOT NULL,"
    " UNIQUE (player_id, withdraw_id));"
    "CREATE TABLE IF NOT EXISTS ad_coin_days ("
    " player_id TEXT NOT NULL,"
    " day TEXT NOT NULL,"
    " coins INTEGER NOT NULL,"
    " PRIMARY KEY (player_id, day));"
    "CREATE TABLE IF NOT EXISTS account_days ("
    " player_id TEXT NOT NULL,"
    " day TEXT NOT NULL,"
    " normal_videos INTEGER NOT NULL DEFAULT 0,"
    " benefit_videos INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (player_id, day));"
    "CREATE TABLE IF NOT EXISTS benefit_videos ("
    " player_id TEXT NOT NULL,"
    " target_id INTEGER NOT NULL,"
    " videos INTEGER NOT NULL,"
    " PRIMARY KEY (player_id, target_id));"
    "CREATE TABLE IF NOT EXISTS sessions ("
    " token TEXT PRIMARY KEY NOT NULL,"
    " player_id TEXT NOT NULL UNIQUE,"
    " session_key TEXT NOT NULL,"
    " last_used INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS sessions_last_used ON sessions (last_used)";

// From schema version 0 (no version: the accounts, ledger and ad-coin days alone) to 1: each
// WeChat identity stays with the first account that bound it (the later accounts that bound it
// again become guests), the file makes both ids unique from then on, and the ledger records the
// identity of each payment (payments made before record none).
constexpr const char* kToVersion1 =
    "UPDATE accounts SET open_id = '', user_id = '' WHERE open_id <> '' AND rowid >"
    " (SELECT MIN(a.rowid) FROM accounts a WHERE a.open_id = accounts.open_id);"
    "UPDATE accounts SET open_id = '', user_id = '' WHERE user_id <> '' AND rowid >"
    " (SELECT MIN(a.rowid) FROM accounts a WHERE a.user_id = accounts.user_id);"
    "CREATE UNIQUE INDEX accounts_open_id ON accounts (open_id) WHERE open_id <> '';"
    "CREATE UNIQUE INDEX accounts_user_id ON accounts (user_id) WHERE user_id <> '';"
    "ALTER TABLE payments ADD COLUMN open_id TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE payments ADD COLUMN user_id TEXT NOT NULL DEFAULT '';"
    "PRAGMA user_version = 1";

// The ledger's rows of one player, in the column order PaymentOf reads.
constexpr const char* kSelectPayments =
    "SELECT player_id, withdraw_id, table_kind, row_id, ordinal, amount, ad_coin_cost, paid_at,"
    " open_id, user_id FROM payments WHERE player_id = ?1";

// The payment of the current row of a kSelectPayments statement, or nullopt when the row holds
// values no payment has.
std::optional<Payment> PaymentOf(const SqlStatement& row) {
    // Columns count from 0 in the order kSelectPayments names them, so a column added there must
    // be added here at the same place. ToPayment decides whether the raw values make a payment.
    return LedgerRow{.playerId = row.Text(0),
                     .withdrawId = row.Text(1),
                     .tableKind = row.Text(2),
                     .rowId = row.Int(3),
                     .ordinal = row.Int(4),
                     .amount = row.Int(5),
                     .adCoinCost = row.Int(6),
                     .paidAt = row.Int(7),
                     .openId = row.Text(8),
                     .userId = row.Text(9)}
        .ToPayment();
}

// The withdrawal ids an earlier version listed as paid in an account's text; nullopt when the
// text is no JSON or the list no list of texts.
std::optional<std::vector<std::string>> LegacyPaidIds(const std::string& text) {
    // A missing or null list gives an empty vector, which means nothing was paid; nullopt is kept
    // for text that cannot be read, so that the caller can leave such an account alone.
    try {
        const engine::Json json = engine::Json::parse(text);
        std::vector<std::string> ids;
        if (const auto list = json.find("paidWithdrawals");
            list != json.end() && !list->is_null()) {
            engine::ReadJsonValue(*list, ids);
        }
        return ids;
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

// Runs a statement that returns no rows; false (logged with `what` it could not do) when it
// fails.
bool Run(sqlite3* db, SqlStatement& statement, const char* what) {
    // A statement without rows reports success as SQLITE_DONE. The message is read at once,
    // because the connection only remembers its latest error.
    if (statement.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot ") + what + ": " + sqlite3_errmsg(db));
        return false;
    }
    return true;
}

}  // namespace

// SQLite does not nest transactions, so this also fails when one is already open on the
// connection. When another connection holds the write lock, it waits up to the busy time-out set
// at opening.
bool SqliteAccountStore::Begin() {
    // IMMEDIATE takes the write lock at once, so what is read inside is what is written over.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::Log::Error(std::string("services: cannot begin an account transaction: ") +
                           sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

// A COMMIT that fails, for example on a busy file, can leave the transaction open, so false does
// not mean it has ended: Rollback does that.
bool SqliteAccountStore::CommitTransaction() {
    if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::Log::Error(std::string("services: cannot store an account transaction: ") +
                           sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

void SqliteAccountStore::Rollback() {
    // The result is ignored on purpose of no further step: with no transaction open SQLite merely
    // reports an error and changes nothing.
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// The older accounts are moved before the migration, so in a version 0 file they take part in its
// clearing of repeated WeChat ids and are in place when the unique indexes are built. On failure
// `error` says which stage stopped and why.
std::unique_ptr<SqliteAccountStore> SqliteAccountStore::Open(const std::filesystem::path& file,
                                                             std::string& error) {
    const std::string name = file.empty() ? ":memory:" : file.string();
    // A bare file name and the in-memory database have no parent folder to create. A folder that
    // already exists is no failure.
    if (file.has_parent_path()) {
        std::error_code failure;
        std::filesystem::create_directories(file.parent_path(), failure);
        if (failure) {
            error = "cannot create the folder of " + name + ": " + failure.message();
            return nullptr;
        }
    }
    std::string reason;
    sqlite3* db = SqlStatement::OpenDatabase(name, kSchema, reason);
    if (!db) {
        error = "cannot open the accounts file " + name + ": " + reason;
        return nullptr;
    }
    // From here the store owns the connection, so the early returns below close it through the
    // destructor.
    std::unique_ptr<SqliteAccountStore> store(new SqliteAccountStore(db));
    if (!store->MoveLegacyAccounts(error)) {
        error = "cannot move the earlier accounts of " + name + ": " + error;
        return nullptr;
    }
    if (!store->Migrate(error)) {
        error = "cannot bring " + name + " up to date: " + error;
        return nullptr;
    }
    return store;
}

SqliteAccountStore::~SqliteAccountStore() {
    // sqlite3_close refuses while a statement is still unfinalised. The methods here keep their
    // statements as locals, so none outlives its call; a statement cached in a member would have
    // to be finalised before this line.
    sqlite3_close(_db);
}

// Moves accounts kept as JSON texts in the prefs table into rows of accounts and payments. A moved
// text is deleted, so a later open finds only those that could not be read. A file without a prefs
// table has nothing to move and succeeds at once.
bool SqliteAccountStore::MoveLegacyAccounts(std::string& error) {
    SqlStatement hasTable(_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1",
                          {std::string("prefs")});
    if (hasTable.Step() != SQLITE_ROW) {
        return true;
    }
    Transaction transaction(*this);
    // The texts are collected first and the select is finalised at the end of the inner block,
    // because the loop below deletes from the table it reads.
    std::vector<std::pair<std::string, std::string>> rows;  // key and text
    {
        // The start of the key is compared literally; LIKE would treat _ and % in the prefix as
        // wildcards and ignore the case of ASCII letters. substr counts characters and size()
        // counts bytes, which agree as long as the prefix is ASCII.
        SqlStatement select(_db,
                            "SELECT key, value FROM prefs WHERE kind = 'text' AND"
                            " substr(key, 1, ?1) = ?2",
                            {std::int64_t{kLegacyKeyPrefix.size()}, std::string(kLegacyKeyPrefix)});
        int step = 0;
        while ((step = select.Step()) == SQLITE_ROW) {
            rows.emplace_back(select.Text(0), select.Text(1));
        }
        // Any end of the loop other than SQLITE_DONE is a read error with a partial list, and
        // without an open transaction the writes below would each be stored on their own.
        if (step != SQLITE_DONE || !transaction.Open()) {
            error = sqlite3_errmsg(_db);
            return false;
        }
    }
    for (const auto& [key, text] : rows) {
        // Both the account and its paid list must be readable before anything is written. Moving
        // an account without its list would lose the record of what was already paid.
        auto account = engine::ParseRecord<ServerAccount>(text);
        const auto paid = LegacyPaidIds(text);
        if (!account || !paid) {
            // The parser's reason quotes the stored text, which is personal: not logged. The row
            // stays where it is.
            engine::Log::Error("services: an earlier account is unreadable and stays unmoved");
            continue;
        }
        // The player id is what follows the prefix in the key, whatever the text itself says.
        account->playerId = key.substr(kLegacyKeyPrefix.size());
        // An account row already stored under this player id stays as it is: OR IGNORE does not
        // overwrite it with the older balances.
        SqlStatement insert(_db,
                            "INSERT OR IGNORE INTO accounts (player_id, game_id, ad_coin, ad_count,"
                            " open_id, user_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                            {account->playerId, account->gameId, std::int64_t{account->adCoin},
                             std::int64_t{account->adCount}, account->openId, account->userId});
        SqlStatement remove(_db, "DELETE FROM prefs WHERE key = ?1", {key});
        // The insert runs first, and the old text is deleted only when it reported no error.
        if (insert.Step() != SQLITE_DONE || remove.Step() != SQLITE_DONE) {
            error = sqlite3_errmsg(_db);
            return false;
        }
        for (const std::string& withdrawId : *paid) {
            // Parsing recovers the table, row and ordinal that the ledger stores beside the id; an
            // id without them could not be counted by PaidCounts.
            const auto id = zeph::WithdrawId::Parse(withdrawId);
            if (!id) {
                engine::Log::Warning(
                    "services: an earlier paid id that is no withdrawal id is "
                    "dropped: " +
                    withdrawId);
                continue;
            }
            // The old list held ids only, so amount, cost and time are stored as 0. An id listed
            // twice gives one row, as the second insert meets the unique key and is ignored.
            SqlStatement payment(_db,
                                 "INSERT OR IGNORE INTO payments (player_id, withdraw_id,"
                                 " table_kind, row_id, ordinal, amount, ad_coin_cost, paid_at)"
                                 " VALUES (?1, ?2, ?3, ?4, ?5, 0, 0, 0)",
                                 {account->playerId, withdrawId, LedgerRow::KindName(id->table),
                                  std::int64_t{id->rowId}, std::int64_t{id->ordinal}});
            if (payment.Step() != SQLITE_DONE) {
                error = sqlite3_errmsg(_db);
                return false;
            }
        }
    }
    if (!rows.empty()) {
        engine::Log::Info("services: " + std::to_string(rows.size()) +
                          " earlier accounts read into the account rows");
    }
    // One commit covers the new account rows, their ledger rows and the deletions from prefs, so a
    // text and its moved account are never both stored, nor both missing, because of an
    // interruption.
    if (!transaction.Commit()) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    return true;
}

// SQLite keeps user_version in the file itself and starts it at 0, so a file just created and one
// from before versions existed take the same path. A file already at kSchemaVersion is left
// untouched.
bool SqliteAccountStore::Migrate(std::string& error) {
    SqlStatement version(_db, "PRAGMA user_version", {});
    if (version.Step() != SQLITE_ROW) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    const std::int64_t found = version.Int(0);
    // A later version may keep rules this code does not know, so the file is refused before
    // anything is written to it.
    if (found > kSchemaVersion) {
        error = "the file is of a later version (" + std::to_string(found) + ")";
        return false;
    }
    if (found == kSchemaVersion) {
        return true;
    }
    // The script sets user_version as its last statement, inside the same transaction, so the
    // number and the changes it stands for are stored together. Its order matters too: repeated
    // ids are cleared before the unique indexes are created, which would fail on them. With one
    // open_id in rows 3, 7 and 9, row 3 keeps it and rows 7 and 9 lose both their ids.
    Transaction transaction(*this);
    if (!transaction.Open() ||
        sqlite3_exec(_db, kToVersion1, nullptr, nullptr, nullptr) != SQLITE_OK ||
        !transaction.Commit()) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    return true;
}

// There are three outcomes: true with an account, true with nullopt when the player has none, and
// false when reading failed. A caller must look at the result first, or it would take a failed
// read for a new player.
bool SqliteAccountStore::Find(const std::string& playerId, std::optional<ServerAccount>& account) {
    account.reset();
    SqlStatement select(_db,
                        "SELECT game_id, ad_coin, ad_count, open_id, user_id FROM accounts"
                        " WHERE player_id = ?1",
                        {playerId});
    const int step = select.Step();
    if (step != SQLITE_ROW) {
        if (step != SQLITE_DONE) {
            engine::Log::Error(std::string("services: cannot read an account: ") +
                               sqlite3_errmsg(_db));
        }
        return step == SQLITE_DONE;
    }
    // SQLite integers have 64 bits and the balances 32. A stored 3000000000 is above 2147483647
    // and fails the read, rather than being cut to a wrong balance.
    const auto adCoin = LedgerRow::Int32(select.Int(1));
    const auto adCount = LedgerRow::Int32(select.Int(2));
    if (!adCoin || !adCount) {
        engine::Log::Error("services: a stored account holds balances out of range");
        return false;
    }
    account = ServerAccount{.playerId = playerId,
                            .gameId = select.Text(0),
                            .adCoin = *adCoin,
                            .adCount = *adCount,
                            .openId = select.Text(3),
                            .userId = select.Text(4)};
    return true;
}

// Only a clash on player_id turns into an update. A WeChat id that another account holds breaks a
// unique index instead, so the write fails, both rows stay as they were and the result is false.
bool SqliteAccountStore::Save(const ServerAccount& account) {
    // An upsert, not a replace: a replace would delete another account whose WeChat ids clash.
    SqlStatement upsert(_db,
                        "INSERT INTO accounts (player_id, game_id, ad_coin, ad_count, open_id,"
                        " user_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (player_id) DO"
                        " UPDATE SET game_id = excluded.game_id, ad_coin = excluded.ad_coin,"
                        " ad_count = excluded.ad_count, open_id = excluded.open_id,"
                        " user_id = excluded.user_id",
                        {account.playerId, account.gameId, std::int64_t{account.adCoin},
                         std::int64_t{account.adCount}, account.openId, account.userId});
    if (upsert.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot write an account: ") +
                           sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

std::optional<Payment> SqliteAccountStore::FindPayment(const std::string& playerId,
                                                       const std::string& withdrawId) {
    // kSelectPayments ends in its WHERE clause, so conditions can be appended, with parameters
    // numbered from ?2. The ledger's unique key allows one match at most, so a single Step is
    // enough.
    const std::string sql = std::string(kSelectPayments) + " AND withdraw_id = ?2";
    SqlStatement select(_db, sql.c_str(), {playerId, withdrawId});
    const int step = select.Step();
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot read the ledger: ") + sqlite3_errmsg(_db));
    }
    return step == SQLITE_ROW ? PaymentOf(select) : std::nullopt;
}

std::vector<Payment> SqliteAccountStore::Payments(const std::string& playerId) {
    // The table declares no integer key, so SQLite's own rowid, which grows with each insert while
    // no rows are deleted, gives the order in which payments were added.
    const std::string sql = std::string(kSelectPayments) + " ORDER BY rowid";
    SqlStatement select(_db, sql.c_str(), {playerId});
    std::vector<Payment> payments;
    while (select.Step() == SQLITE_ROW) {
        // A row whose values make no payment is left out, and the others are still returned.
        if (auto payment = PaymentOf(select)) {
            payments.push_back(std::move(*payment));
        }
    }
    return payments;
}

// Counts a player's payments per row of one withdrawal table. Ledger rows with row_id 3, 3 and 5
// give {3: 2, 5: 1}; a row never paid is absent, not 0. The filter matches the text KindName
// gives, which is also what AddPayment stores, so changing those names would hide the payments
// already recorded.
std::map<std::int32_t, std::int32_t> SqliteAccountStore::PaidCounts(const std::string& playerId,
                                                                    zeph::WithdrawTable table) {
    SqlStatement select(_db,
                        "SELECT row_id, COUNT(*) FROM payments WHERE player_id = ?1 AND"
                        " table_kind = ?2 GROUP BY row_id",
                        {playerId, LedgerRow::KindName(table)});
    std::map<std::int32_t, std::int32_t> counts;
    while (select.Step() == SQLITE_ROW) {
        const auto rowId = LedgerRow::Int32(select.Int(0));
        const auto count = LedgerRow::Int32(select.Int(1));
        if (rowId && count) {
            counts[*rowId] = *count;
        }
    }
    return counts;
}

// A plain insert, so a second payment with the same player and withdrawal id breaks the unique key
// and returns false. OR IGNORE would report success here and hide that it was already paid.
bool SqliteAccountStore::AddPayment(const Payment& payment) {
    SqlStatement insert(
        _db,
        "INSERT INTO payments (player_id, withdraw_id, table_kind, row_id, ordinal,"
        " amount, ad_coin_cost, paid_at, open_id, user_id)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
        {payment.playerId, payment.withdrawId, LedgerRow::KindName(payment.table),
         std::int64_t{payment.rowId}, std::int64_t{payment.ordinal}, payment.amount,
         std::int64_t{payment.adCoinCost}, payment.paidAt, payment.openId, payment.userId});
    if (insert.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot add a payment to the ledger: ") +
                           sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

// A day without a row counts as 0 coins, while nullopt means the number is not known. Callers must
// keep the two apart, or a failed read would look like a day with nothing earned.
std::optional<std::int32_t> SqliteAccountStore::AdCoinsOn(const std::string& playerId,
                                                          const std::string& day) {
    SqlStatement select(_db, "SELECT coins FROM ad_coin_days WHERE player_id = ?1 AND day = ?2",
                        {playerId, day});
    const int step = select.Step();
    if (step == SQLITE_DONE) {
        return 0;
    }
    // A failed step and a stored number beyond 32 bits both end as nullopt and share the message
    // below.
    const auto coins = step == SQLITE_ROW ? LedgerRow::Int32(select.Int(0)) : std::nullopt;
    if (!coins) {
        engine::Log::Error(std::string("services: cannot read the day's advertisement coins: ") +
                           sqlite3_errmsg(_db));
    }
    return coins;
}

// Stores the day's total and does not add to it: with 30 stored, a call with 50 leaves 50, not 80.
// The delete takes every other day of the player, later ones included, so calls must not go back
// to an earlier day.
bool SqliteAccountStore::SetAdCoinsOn(const std::string& playerId, const std::string& day,
                                      std::int32_t coins) {
    // One row a player: the days before are of no further use.
    SqlStatement remove(_db, "DELETE FROM ad_coin_days WHERE player_id = ?1 AND day <> ?2",
                        {playerId, day});
    SqlStatement upsert(_db,
                        "INSERT OR REPLACE INTO ad_coin_days (player_id, day, coins)"
                        " VALUES (?1, ?2, ?3)",
                        {playerId, day, std::int64_t{coins}});
    // The delete runs first, and the new total is written only if it succeeded. Outside a
    // transaction the two are stored separately.
    if (remove.Step() != SQLITE_DONE || upsert.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot write the day's advertisement coins: ") +
                           sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

// No lookup comes first: the unique indexes made by the migration refuse an id that another
// account holds, so no other writer can slip in between a check and the write.
AccountStore::Binding SqliteAccountStore::BindWeChat(const std::string& playerId,
                                                     const std::string& openId,
                                                     const std::string& userId) {
    SqlStatement update(_db, "UPDATE accounts SET open_id = ?2, user_id = ?3 WHERE player_id = ?1",
                        {playerId, openId, userId});
    const int step = update.Step();
    // Step returns SQLite's primary result codes because OpenDatabase does not turn on the
    // extended ones. With those on, this clash would arrive as SQLITE_CONSTRAINT_UNIQUE and be
    // reported as Failed.
    if (step == SQLITE_CONSTRAINT) {
        return Binding::Taken;
    }
    // An update that matches no row still ends in SQLITE_DONE, so the change count is what reveals
    // a player without an account. Binding the same ids again matches the player's own row, counts
    // as 1 and gives Bound.
    if (step != SQLITE_DONE || sqlite3_changes(_db) != 1) {
        engine::Log::Error(std::string("services: cannot bind a WeChat identity: ") +
                           sqlite3_errmsg(_db));
        return Binding::Failed;
    }
    return Binding::Bound;
}

// The first call of a day creates its row with both video counts at 0, from the column defaults.
// Later calls are ignored by the key on player and day, so they leave the counts alone and still
// succeed.
bool SqliteAccountStore::MarkActive(const std::string& playerId, const std::string& day) {
    SqlStatement insert(_db, "INSERT OR IGNORE INTO account_days (player_id, day) VALUES (?1, ?2)",
                        {playerId, day});
    return Run(_db, insert, "record an active day");
}

bool SqliteAccountStore::CountVideo(const std::string& playerId, const std::string& day,
                                    bool benefit) {
    // The day's row must exist first: on its own, the update would match nothing on the first
    // video of a day and still report success.
    if (!MarkActive(playerId, day)) {
        return false;
    }
    // A column name cannot be bound as a parameter, so the choice is between two fixed texts.
    SqlStatement update(_db,
                        benefit ? "UPDATE account_days SET benefit_videos = benefit_videos + 1"
                                  " WHERE player_id = ?1 AND day = ?2"
                                : "UPDATE account_days SET normal_videos = normal_videos + 1"
                                  " WHERE player_id = ?1 AND day = ?2",
                        {playerId, day});
    return Run(_db, update, "count a video");
}

// The days are sorted as text, which is also their order in time if they are written year first
// with fixed widths, as 2001-09-30 before 2001-10-01. A player without any gets an empty list;
// nullopt means the read failed.
std::optional<std::vector<AccountDay>> SqliteAccountStore::Days(const std::string& playerId) {
    SqlStatement select(_db,
                        "SELECT day, normal_videos, benefit_videos FROM account_days"
                        " WHERE player_id = ?1 ORDER BY day",
                        {playerId});
    std::vector<AccountDay> days;
    int step = 0;
    while ((step = select.Step()) == SQLITE_ROW) {
        const auto normal = LedgerRow::Int32(select.Int(1));
        const auto benefit = LedgerRow::Int32(select.Int(2));
        // One bad row fails the whole read, so a caller never works with a list that silently
        // lacks a day.
        if (!normal || !benefit) {
            engine::Log::Error("services: a day of an account holds counts out of range");
            return std::nullopt;
        }
        days.push_back({.day = select.Text(0), .normalVideos = *normal, .benefitVideos = *benefit});
    }
    if (step != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot read the days of an account: ") +
                           sqlite3_errmsg(_db));
        return std::nullopt;
    }
    return days;
}

// Adds one video to each target given. With target 2 at 3 and target 5 without a row, {2, 5}
// leaves them at 4 and 1. A target listed twice counts twice. After a failure the targets already
// counted stay so unless the caller rolls back a surrounding transaction.
bool SqliteAccountStore::CountBenefitVideo(const std::string& playerId,
                                           const std::vector<std::int32_t>& targets) {
    for (const std::int32_t target : targets) {
        SqlStatement upsert(_db,
                            "INSERT INTO benefit_videos (player_id, target_id, videos)"
                            " VALUES (?1, ?2, 1) ON CONFLICT (player_id, target_id) DO"
                            " UPDATE SET videos = videos + 1",
                            {playerId, std::int64_t{target}});
        if (!Run(_db, upsert, "count a video towards a daily-benefit target")) {
            return false;
        }
    }
    return true;
}

// A target without a row is absent from the map and stands for no videos yet. As in Days, a single
// value out of range or a read cut short gives nullopt rather than a partial map.
std::optional<std::map<std::int32_t, std::int32_t>> SqliteAccountStore::BenefitVideos(
    const std::string& playerId) {
    SqlStatement select(_db, "SELECT target_id, videos FROM benefit_videos WHERE player_id = ?1",
                        {playerId});
    std::map<std::int32_t, std::int32_t> videos;
    int step = 0;
    while ((step = select.Step()) == SQLITE_ROW) {
        const auto target = LedgerRow::Int32(select.Int(0));
        const auto count = LedgerRow::Int32(select.Int(1));
        if (!target || !count) {
            engine::Log::Error("services: a daily-benefit count holds values out of range");
            return std::nullopt;
        }
        videos[*target] = *count;
    }
    if (step != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot read the daily-benefit counts: ") +
                           sqlite3_errmsg(_db));
        return std::nullopt;
    }
    return videos;
}

// Deleting the row is the reset, as the next CountBenefitVideo inserts it again with 1. Clearing a
// target that has no row succeeds too.
bool SqliteAccountStore::ClearBenefitVideos(const std::string& playerId, std::int32_t target) {
    SqlStatement remove(_db, "DELETE FROM benefit_videos WHERE player_id = ?1 AND target_id = ?2",
                        {playerId, std::int64_t{target}});
    return Run(_db, remove, "start a daily-benefit count again");
}

// Sessions expire when last used at or before now - idleSeconds. With now 10000 and 1800 idle
// seconds, one last used at 8200 is deleted and one at 8201 stays. UseSession draws the same line,
// so change both together.
bool SqliteAccountStore::OpenSession(const std::string& token, const Session& session,
                                     std::int64_t now, std::int64_t idleSeconds) {
    // The player's older session gives way to the new one in the same row.
    SqlStatement expired(_db, "DELETE FROM sessions WHERE last_used <= ?1", {now - idleSeconds});
    // Only a clash on player_id becomes an update, which replaces the token and so ends the older
    // session. A token already held by another player's row breaks the primary key instead, and
    // the call returns false.
    SqlStatement upsert(_db,
                        "INSERT INTO sessions (token, player_id, session_key, last_used)"
                        " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (player_id) DO UPDATE SET"
                        " token = excluded.token, session_key = excluded.session_key,"
                        " last_used = excluded.last_used",
                        {token, session.playerId, session.key, now});
    return Run(_db, expired, "end the expired sessions") && Run(_db, upsert, "open a session");
}

std::optional<AccountStore::Session> SqliteAccountStore::UseSession(const std::string& token,
                                                                    std::int64_t now,
                                                                    std::int64_t idleSeconds) {
    // Finds, checks and refreshes the session in one statement, so it cannot expire or be replaced
    // between the check and the update. MAX keeps the time from running backwards: a session last
    // used at 9000 stays at 9000 when `now` is 8990.
    SqlStatement update(
        _db,
        "UPDATE sessions SET last_used = MAX(last_used, ?2) WHERE token = ?1 AND last_used > ?3"
        " RETURNING player_id, session_key",
        {token, now, now - idleSeconds});
    const int step = update.Step();
    // SQLITE_DONE without a row is the ordinary answer for a token that is unknown, replaced or
    // expired, so it is not logged. The caller gets nullopt either way.
    if (step != SQLITE_ROW) {
        if (step != SQLITE_DONE) {
            engine::Log::Error(std::string("services: cannot read a session: ") +
                               sqlite3_errmsg(_db));
        }
        return std::nullopt;
    }
    // Both texts are copied out now, because the columns are no longer valid after the next Step.
    Session session{.playerId = update.Text(0), .key = update.Text(1)};
    // A statement with RETURNING writes only when run to its end.
    if (update.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot use a session: ") + sqlite3_errmsg(_db));
        return std::nullopt;
    }
    return session;
}

}  // namespace services
