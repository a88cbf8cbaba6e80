/*
 * Turns the account store's operations into SQL on one connection that the store owns, and turns
 * result rows back into account, payment, day and session records. Reads pass their 32-bit columns
 * through range checks before a record is built, and writes go through Execute, which logs a
 * failure under a short phrase and answers false. A transaction goes through Begin, then the reads
 * and writes, then CommitTransaction or Rollback. These three also keep the connection's
 * in-transaction flag, on which reconnecting in Run and the savepoint in BindWeChat depend.
 */
#include "services/PostgresAccountStore.h"

#include "engine/log/Log.h"
#include "services/LedgerRow.h"

namespace services {

namespace {

// The tables of schema version 1, as the SQLite store keeps them; the ledger numbers its rows so
// that a player's payments read oldest first.
constexpr const char* kSchema =
    "CREATE TABLE accounts ("
    " player_id TEXT PRIMARY KEY NOT NULL,"
    " game_id TEXT NOT NULL,"
    " ad_coin BIGINT NOT NULL,"
    " ad_count BIGINT NOT NULL,"
    " open_id TEXT NOT NULL,"
    " user_id TEXT NOT NULL);"
    "CREATE UNIQUE INDEX accounts_open_id ON accounts (open_id) WHERE open_id <> '';"
    "CREATE UNIQUE INDEX accounts_user_id ON accounts (user_id) WHERE user_id <> '';"
    "CREATE TABLE payments ("
    " seq BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " player_id TEXT NOT NULL,"
    " withdraw_id TEXT NOT NULL,"
    " table_kind TEXT NOT NULL CHECK (table_kind IN ('cashout', 'dailybenefit', 'sevengoal')),"
    " row_id BIGINT NOT NULL,"
    " ordinal BIGINT NOT NULL,"
    " amount BIGINT NOT NULL,"
    " ad_coin_cost BIGINT NOT NULL,"
    " paid_at BIGINT NOT NULL,"
    " open_id TEXT NOT NULL DEFAULT '',"
    " user_id TEXT NOT NULL DEFAULT '',"
    " UNIQUE (player_id, withdraw_id));"
    "CREATE TABLE ad_coin_days ("
    " player_id TEXT NOT NULL,"
    " day TEXT NOT NULL,"
    " coins BIGINT NOT NULL,"
    " PRIMARY KEY (player_id, day));"
    "CREATE TABLE account_days ("
    " player_id TEXT NOT NULL,"
    " day TEXT NOT NULL,"
    " normal_videos BIGINT NOT NULL DEFAULT 0,"
    " benefit_videos BIGINT NOT NULL DEFAULT 0,"
    " PRIMARY KEY (player_id, day));"
    "CREATE TABLE benefit_videos ("
    " player_id TEXT NOT NULL,"
    " target_id BIGINT NOT NULL,"
    " videos BIGINT NOT NULL,"
    " PRIMARY KEY (player_id, target_id));"
    "CREATE TABLE sessions ("
    " token TEXT PRIMARY KEY NOT NULL,"
    " player_id TEXT NOT NULL UNIQUE,"
    " session_key TEXT NOT NULL,"
    " last_used BIGINT NOT NULL);"
    "CREATE INDEX sessions_last_used ON sessions (last_used)";

// The ledger's rows of one player, in the column order PaymentOf reads.
constexpr const char* kSelectPayments =
    "SELECT player_id, withdraw_id, table_kind, row_id, ordinal, amount, ad_coin_cost, paid_at,"
    " open_id, user_id FROM payments WHERE player_id = $1";

// The payment of a row of a kSelectPayments result, or nullopt when it holds values no payment
// has.
std::optional<Payment> PaymentOf(const PostgresResult& rows, int row) {
    // A NULL or unreadable number goes on as -1, so that ToPayment still gets a whole row and the
    // decision to refuse it stays in one place.
    const auto number = [&](int column) { return rows.Int(row, column).value_or(-1); };
    return LedgerRow{.playerId = rows.Text(row, 0),
                     .withdrawId = rows.Text(row, 1),
                     .tableKind = rows.Text(row, 2),
                     .rowId = number(3),
                     .ordinal = number(4),
                     .amount = number(5),
                     .adCoinCost = number(6),
                     .paidAt = number(7),
                     .openId = rows.Text(row, 8),
                     .userId = rows.Text(row, 9)}
        .ToPayment();
}

// The 32-bit integer of a column of a row, or nullopt for NULL, no integer or out of range.
std::optional<std::int32_t> Int32At(const PostgresResult& rows, int row, int column) {
    const auto value = rows.Int(row, column);
    // Two checks in a row: the column must hold an integer at all, then that integer must fit 32
    // bits. The columns are BIGINT, so 3000000000 can be stored but comes back as nullopt instead
    // of wrapping to a negative number.
    return value ? LedgerRow::Int32(*value) : std::nullopt;
}

// The pairs of 32-bit integers of a two-column result, or nullopt (logged with `what`) when it
// failed or holds values out of range.
std::optional<std::map<std::int32_t, std::int32_t>> IntPairs(const PostgresResult& rows,
                                                             const std::string& failure,
                                                             const char* what) {
    // The failure text comes in as a parameter because this function has no connection to ask. It
    // is looked at just when the result is not Ok.
    if (!rows.Ok()) {
        engine::Log::Error(std::string("services: cannot read ") + what + ": " + failure);
        return std::nullopt;
    }
    std::map<std::int32_t, std::int32_t> pairs;
    for (int i = 0; i < rows.Rows(); ++i) {
        const auto key = Int32At(rows, i, 0);
        const auto value = Int32At(rows, i, 1);
        // One bad pair refuses the whole map, since a map lacking that key would read as a count
        // of zero for it.
        if (!key || !value) {
            engine::Log::Error(std::string("services: ") + what + " hold values out of range");
            return std::nullopt;
        }
        // A repeated key would overwrite the earlier value. Neither query used here yields one:
        // PaidCounts groups by its key, and target_id is unique within one player by the primary
        // key of benefit_videos.
        pairs[*key] = *value;
    }
    return pairs;
}

}  // namespace

std::unique_ptr<PostgresAccountStore> PostgresAccountStore::Open(const std::string& address,
                                                                 std::string& error) {
    std::string reason;
    auto connection = PostgresConnection::Connect(address, reason);
    if (!connection) {
        error = "cannot connect to the accounts database: " + reason;
        return nullptr;
    }
    // EnsureSchema runs the schema script just when the database has no version row for
    // "accounts", which is why the CREATE statements need no IF NOT EXISTS.
    if (!connection->EnsureSchema("accounts", kSchemaVersion, kSchema, reason)) {
        error = "cannot prepare the accounts database: " + reason;
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it and the object is created
    // with new here.
    return std::unique_ptr<PostgresAccountStore>(new PostgresAccountStore(std::move(connection)));
}

// The flag is set after BEGIN has succeeded. Until then Run may still replace a broken connection,
// so a transaction can start on a fresh one; from then on Run leaves the connection alone.
bool PostgresAccountStore::Begin() {
    if (!_db->Execute("BEGIN", {}, "begin an account transaction")) {
        return false;
    }
    _db->SetInTransaction(true);
    return true;
}

bool PostgresAccountStore::CommitTransaction() {
    // A transaction a failed statement aborted answers COMMIT with a rollback.
    const PostgresResult commit = _db->Run("COMMIT", {});
    // The flag is cleared whatever COMMIT answered, because the transaction is over in either case
    // and the next statement must be free to reconnect.
    _db->SetInTransaction(false);
    // Ok alone does not prove that anything was stored. After a failed statement PostgreSQL
    // accepts COMMIT without an error but reports the command as ROLLBACK, so the command name is
    // compared too.
    if (!commit.Ok() || commit.Command() != "COMMIT") {
        engine::Log::Error("services: cannot store an account transaction: " +
                           (commit.Ok() ? "a statement of it failed" : _db->LastError()));
        return false;
    }
    return true;
}

// The result is not looked at: if the connection is gone, the server drops the open transaction by
// itself. Clearing the flag lets the next statement reconnect.
void PostgresAccountStore::Rollback() {
    _db->Run("ROLLBACK", {});
    _db->SetInTransaction(false);
}

// The return value tells whether the read worked, and `account` whether the player exists: true
// with an empty `account` means no such player. The row lock lasts until the transaction ends, so
// a caller that means to change the account and Save it needs the transaction open before this
// call.
bool PostgresAccountStore::Find(const std::string& playerId,
                                std::optional<ServerAccount>& account) {
    // Emptied first, so that a failed read cannot leave the caller with an account from an earlier
    // call.
    account.reset();
    const PostgresResult row = _db->Run(
        "SELECT game_id, ad_coin, ad_count, open_id, user_id FROM accounts WHERE player_id = $1"
        " FOR UPDATE",
        {playerId});
    if (!row.Ok()) {
        engine::Log::Error("services: cannot read an account: " + _db->LastError());
        return false;
    }
    if (row.Rows() == 0) {
        return true;
    }
    const auto adCoin = Int32At(row, 0, 1);
    const auto adCount = Int32At(row, 0, 2);
    if (!adCoin || !adCount) {
        engine::Log::Error("services: a stored account holds balances out of range");
        return false;
    }
    account = ServerAccount{.playerId = playerId,
                            .gameId = row.Text(0, 0),
                            .adCoin = *adCoin,
                            .adCount = *adCount,
                            .openId = row.Text(0, 3),
                            .userId = row.Text(0, 4)};
    return true;
}

// Writes the whole account, inserting it or replacing the stored values. The conflict clause
// covers player_id alone, so an open or user id that another account holds still breaks its unique
// index and the call answers false. The 32-bit balances are widened because a statement value is
// either a 64-bit integer or a string.
bool PostgresAccountStore::Save(const ServerAccount& account) {
    return _db->Execute(
        "INSERT INTO accounts (player_id, game_id, ad_coin, ad_count, open_id, user_id)"
        " VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (player_id) DO UPDATE SET"
        " game_id = excluded.game_id, ad_coin = excluded.ad_coin, ad_count = excluded.ad_count,"
        " open_id = excluded.open_id, user_id = excluded.user_id",
        {account.playerId, account.gameId, std::int64_t{account.adCoin},
         std::int64_t{account.adCount}, account.openId, account.userId},
        "write an account");
}

AccountStore::Binding PostgresAccountStore::BindWeChat(const std::string& playerId,
                                                       const std::string& openId,
                                                       const std::string& userId) {
    // A refused statement aborts PostgreSQL's whole transaction: a savepoint keeps the rest of
    // the message's work when the identity is taken.
    const bool inside = _db->InTransaction();
    // Outside a transaction no savepoint can be set, and none is needed, as a refused UPDATE then
    // undoes just itself.
    if (inside && !_db->Execute("SAVEPOINT bind_wechat", {}, "bind a WeChat identity")) {
        return Binding::Failed;
    }
    const PostgresResult update =
        _db->Run("UPDATE accounts SET open_id = $2, user_id = $3 WHERE player_id = $1",
                 {playerId, openId, userId});
    // Tested before the general failure below, so that an identity held by another account is
    // answered as Taken and not logged as an error.
    if (update.State() == PostgresConnection::kUniqueViolation) {
        if (inside) {
            // Going back to the savepoint lifts the aborted state, so later statements of the same
            // transaction work again and the earlier ones are kept.
            _db->Run("ROLLBACK TO SAVEPOINT bind_wechat", {});
        }
        return Binding::Taken;
    }
    // An UPDATE that matches no row succeeds as a statement. The count of changed rows is what
    // reveals that the player has no account to bind to.
    if (!update.Ok() || update.Changed() != 1) {
        engine::Log::Error("services: cannot bind a WeChat identity: " + _db->LastError());
        return Binding::Failed;
    }
    return Binding::Bound;
}

std::optional<Payment> PostgresAccountStore::FindPayment(const std::string& playerId,
                                                         const std::string& withdrawId) {
    const std::string sql = std::string(kSelectPayments) + " AND withdraw_id = $2";
    const PostgresResult rows = _db->Run(sql.c_str(), {playerId, withdrawId});
    if (!rows.Ok()) {
        engine::Log::Error("services: cannot read the ledger: " + _db->LastError());
    }
    // The table's UNIQUE (player_id, withdraw_id) allows one row at most for this pair.
    return rows.Rows() == 1 ? PaymentOf(rows, 0) : std::nullopt;
}

std::vector<Payment> PostgresAccountStore::Payments(const std::string& playerId) {
    const std::string sql = std::string(kSelectPayments) + " ORDER BY seq";
    const PostgresResult rows = _db->Run(sql.c_str(), {playerId});
    std::vector<Payment> payments;
    for (int i = 0; i < rows.Rows(); ++i) {
        // A row that ToPayment refuses is left out and the others are still returned, so this list
        // can be shorter than the counts PaidCounts gives, which are taken in SQL without that
        // check.
        if (auto payment = PaymentOf(rows, i)) {
            payments.push_back(std::move(*payment));
        }
    }
    return payments;
}

// The database does the counting, and a row of the table that was never paid has no entry. With
// two payments of row 3 and one of row 5 the result is {3: 2, 5: 1}.
std::map<std::int32_t, std::int32_t> PostgresAccountStore::PaidCounts(const std::string& playerId,
                                                                      zeph::WithdrawTable table) {
    const PostgresResult rows = _db->Run(
        "SELECT row_id, COUNT(*) FROM payments WHERE player_id = $1 AND table_kind = $2"
        " GROUP BY row_id",
        {playerId, LedgerRow::KindName(table)});
    return IntPairs(rows, _db->LastError(), "the ledger's counts")
        .value_or(std::map<std::int32_t, std::int32_t>());
}

// The INSERT has no ON CONFLICT clause on purpose: a second payment under the same withdrawal id
// must fail, not be ignored or overwrite the first. Inside a transaction that failure also aborts
// the work done before it, so a later commit stores none of it.
bool PostgresAccountStore::AddPayment(const Payment& payment) {
    return _db->Execute(
        "INSERT INTO payments (player_id, withdraw_id, table_kind, row_id, ordinal, amount,"
        " ad_coin_cost, paid_at, open_id, user_id)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)",
        {payment.playerId, payment.withdrawId, LedgerRow::KindName(payment.table),
         std::int64_t{payment.rowId}, std::int64_t{payment.ordinal}, payment.amount,
         std::int64_t{payment.adCoinCost}, payment.paidAt, payment.openId, payment.userId},
        "add a payment to the ledger");
}

std::optional<std::int32_t> PostgresAccountStore::AdCoinsOn(const std::string& playerId,
                                                            const std::string& day) {
    const PostgresResult row = _db->Run(
        "SELECT coins FROM ad_coin_days WHERE player_id = $1 AND day = $2", {playerId, day});
    // No row for the day means no coins yet, which is a valid 0. nullopt is kept for a failed read
    // or a value out of range, so the caller can tell the two apart.
    if (row.Ok() && row.Rows() == 0) {
        return 0;
    }
    const auto coins = Int32At(row, 0, 0);
    if (!coins) {
        engine::Log::Error("services: cannot read the day's advertisement coins: " +
                           _db->LastError());
    }
    return coins;
}

// Stores the given total and does not add to the old one. Because rows of other days are deleted,
// AdCoinsOn answers 0 for them afterwards. The two statements take effect together just when the
// caller has a transaction open.
bool PostgresAccountStore::SetAdCoinsOn(const std::string& playerId, const std::string& day,
                                        std::int32_t coins) {
    // One row a player: the days before are of no further use.
    return _db->Execute("DELETE FROM ad_coin_days WHERE player_id = $1 AND day <> $2",
                        {playerId, day}, "write the day's advertisement coins") &&
           _db->Execute(
               "INSERT INTO ad_coin_days (player_id, day, coins) VALUES ($1, $2, $3)"
               " ON CONFLICT (player_id, day) DO UPDATE SET coins = excluded.coins",
               {playerId, day, std::int64_t{coins}}, "write the day's advertisement coins");
}

// A new row starts with both video counts at their default of 0. On a day already marked, DO
// NOTHING leaves the counts as they are and the call still succeeds.
bool PostgresAccountStore::MarkActive(const std::string& playerId, const std::string& day) {
    return _db->Execute(
        "INSERT INTO account_days (player_id, day) VALUES ($1, $2) ON CONFLICT DO NOTHING",
        {playerId, day}, "record an active day");
}

bool PostgresAccountStore::CountVideo(const std::string& playerId, const std::string& day,
                                      bool benefit) {
    // The row must exist before the UPDATE, which would otherwise match nothing and still succeed,
    // losing the video. The first daily-benefit video of a day thus creates the row with counts 0
    // and 0, then makes them 0 and 1, and the day counts as active too.
    return MarkActive(playerId, day) &&
           _db->Execute(benefit ? "UPDATE account_days SET benefit_videos = benefit_videos + 1"
                                  " WHERE player_id = $1 AND day = $2"
                                : "UPDATE account_days SET normal_videos = normal_videos + 1"
                                  " WHERE player_id = $1 AND day = $2",
                        {playerId, day}, "count a video");
}

// The day column is text, so the rows come in text order, which is date order as long as the
// callers' day strings sort that way.
std::optional<std::vector<AccountDay>> PostgresAccountStore::Days(const std::string& playerId) {
    const PostgresResult rows = _db->Run(
        "SELECT day, normal_videos, benefit_videos FROM account_days WHERE player_id = $1"
        " ORDER BY day",
        {playerId});
    if (!rows.Ok()) {
        engine::Log::Error("services: cannot read the days of an account: " + _db->LastError());
        return std::nullopt;
    }
    std::vector<AccountDay> days;
    for (int i = 0; i < rows.Rows(); ++i) {
        const auto normal = Int32At(rows, i, 1);
        const auto benefit = Int32At(rows, i, 2);
        // One unreadable day fails the whole call, because totals taken over the remaining days
        // would be too low without the caller knowing.
        if (!normal || !benefit) {
            engine::Log::Error("services: a day of an account holds counts out of range");
            return std::nullopt;
        }
        days.push_back(
            {.day = rows.Text(i, 0), .normalVideos = *normal, .benefitVideos = *benefit});
    }
    return days;
}

// Adds one video to each given target: the first inserts a count of 1, the next raises it to 2. An
// empty list succeeds without touching the database. The loop stops at the first failure, and the
// targets before it are undone just if the caller's transaction is rolled back.
bool PostgresAccountStore::CountBenefitVideo(const std::string& playerId,
                                             const std::vector<std::int32_t>& targets) {
    for (const std::int32_t target : targets) {
        if (!_db->Execute("INSERT INTO benefit_videos (player_id, target_id, videos)"
                          " VALUES ($1, $2, 1) ON CONFLICT (player_id, target_id) DO"
                          " UPDATE SET videos = benefit_videos.videos + 1",
                          {playerId, std::int64_t{target}},
                          "count a video towards a daily-benefit target")) {
            return false;
        }
    }
    return true;
}

std::optional<std::map<std::int32_t, std::int32_t>> PostgresAccountStore::BenefitVideos(
    const std::string& playerId) {
    const PostgresResult rows =
        _db->Run("SELECT target_id, videos FROM benefit_videos WHERE player_id = $1", {playerId});
    // An empty map means that no video is counted for the player, while nullopt means that the
    // counts could not be read.
    return IntPairs(rows, _db->LastError(), "the daily-benefit counts");
}

// Deleting the row stands for a count of zero, since CountBenefitVideo inserts a 1 when it finds
// none. Clearing a target without a row succeeds as well.
bool PostgresAccountStore::ClearBenefitVideos(const std::string& playerId, std::int32_t target) {
    return _db->Execute("DELETE FROM benefit_videos WHERE player_id = $1 AND target_id = $2",
                        {playerId, std::int64_t{target}}, "start a daily-benefit count again");
}

// A player has one session at most: the conflict on player_id replaces the token, so the player's
// previous token matches nothing from then on. Expiry includes the limit itself. With now 10000
// and idleSeconds 3600, a session last used at 6400 is deleted and one used at 6401 stays.
bool PostgresAccountStore::OpenSession(const std::string& token, const Session& session,
                                       std::int64_t now, std::int64_t idleSeconds) {
    // Expired rows another process is ending already are skipped, not waited for: two
    // connects never wait for each other's rows.
    return _db->Execute(
               "DELETE FROM sessions WHERE token IN (SELECT token FROM sessions WHERE"
               " last_used <= $1 FOR UPDATE SKIP LOCKED)",
               {now - idleSeconds}, "end the expired sessions") &&
           _db->Execute(
               "INSERT INTO sessions (token, player_id, session_key, last_used)"
               " VALUES ($1, $2, $3, $4) ON CONFLICT (player_id) DO UPDATE SET"
               " token = excluded.token, session_key = excluded.session_key,"
               " last_used = excluded.last_used",
               {token, session.playerId, session.key, now}, "open a session");
}

std::optional<AccountStore::Session> PostgresAccountStore::UseSession(const std::string& token,
                                                                      std::int64_t now,
                                                                      std::int64_t idleSeconds) {
    // Checking and refreshing are one statement, so no other process can end the session between
    // them. The test is the exact opposite of the one in OpenSession: last_used must be later than
    // now - idleSeconds. GREATEST keeps a process whose clock is behind from moving last_used back
    // and shortening the session.
    const PostgresResult row = _db->Run(
        "UPDATE sessions SET last_used = GREATEST(last_used, $2) WHERE token = $1 AND"
        " last_used > $3 RETURNING player_id, session_key",
        {token, now, now - idleSeconds});
    if (!row.Ok()) {
        engine::Log::Error("services: cannot use a session: " + _db->LastError());
        return std::nullopt;
    }
    // An unknown token and an expired one end here alike, and neither is logged, as no statement
    // has failed.
    if (row.Rows() == 0) {
        return std::nullopt;
    }
    return Session{.playerId = row.Text(0, 0), .key = row.Text(0, 1)};
}

}  // namespace services
