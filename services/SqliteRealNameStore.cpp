/*
 * Keeps real-name records and the signatures of recorded requests in two tables of one SQLite
 * connection. Open creates the tables and gives the connection to the new store, whose destructor
 * closes it. Each of the other methods builds its statements as locals, binds the values by
 * position and steps them. An SQLite error is logged and comes back as false or nullopt, so
 * callers need no exception handling for it.
 */
#include "services/SqliteRealNameStore.h"

#include "engine/log/Log.h"
#include "services/SqlStatement.h"

#include <sqlite3.h>

namespace services {

namespace {

// Runs at every open, so each part has IF NOT EXISTS. The primary key on signature is what lets
// RecordRequest notice a repeat, and the index on request_time spares its clean-up a scan of the
// whole table.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS realname_players ("
    " app_id INTEGER NOT NULL,"
    " player_id TEXT NOT NULL,"
    " pi TEXT NOT NULL,"
    " id_salt TEXT NOT NULL,"
    " id_digest TEXT NOT NULL,"
    " birth_day INTEGER NOT NULL,"
    " last_login INTEGER NOT NULL,"
    " PRIMARY KEY (app_id, player_id));"
    "CREATE TABLE IF NOT EXISTS realname_requests ("
    " signature TEXT PRIMARY KEY NOT NULL,"
    " request_time INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS realname_requests_time ON realname_requests (request_time)";

}  // namespace

std::unique_ptr<SqliteRealNameStore> SqliteRealNameStore::Open(const std::filesystem::path& file,
                                                               std::string& error) {
    const std::string name = file.empty() ? ":memory:" : file.string();
    std::string reason;
    sqlite3* db = SqlStatement::OpenDatabase(name, kSchema, reason);
    if (!db) {
        error = "cannot open the real-name records " + name + ": " + reason;
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it. From here on the store owns
    // the connection.
    return std::unique_ptr<SqliteRealNameStore>(new SqliteRealNameStore(db));
}

SqliteRealNameStore::~SqliteRealNameStore() {
    sqlite3_close(_db);
}

std::optional<RealNameRecord> SqliteRealNameStore::Find(std::int64_t appId,
                                                        const std::string& playerId) {
    SqlStatement select(_db,
                        "SELECT pi, id_salt, id_digest, birth_day, last_login FROM realname_players"
                        " WHERE app_id = ?1 AND player_id = ?2",
                        {appId, playerId});
    const int step = select.Step();
    if (step != SQLITE_ROW) {
        // SQLITE_DONE without a row means the player has no record, which is not an error. Any
        // other result is logged, but the caller gets nullopt in both cases.
        if (step != SQLITE_DONE) {
            engine::Log::Error(std::string("services: cannot read a real-name record: ") +
                               sqlite3_errmsg(_db));
        }
        return std::nullopt;
    }
    // The column numbers follow the order of the SELECT list, so a change to one needs the same
    // change to the other.
    return RecordOf(appId, playerId, select.Text(0), select.Text(1), select.Text(2), select.Int(3),
                    select.Int(4));
}

// A row with the same app_id and player_id is replaced whole, last_login included, so the record
// must carry the login time that is to be kept.
bool SqliteRealNameStore::Save(const RealNameRecord& record) {
    SqlStatement insert(_db,
                        "INSERT OR REPLACE INTO realname_players"
                        " (app_id, player_id, pi, id_salt, id_digest, birth_day, last_login)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                        {record.appId, record.playerId, record.pi, record.idSalt, record.idDigest,
                         BirthDayOf(record), record.lastLogin});
    if (insert.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot write a real-name record: ") +
                           sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

bool SqliteRealNameStore::SetLastLogin(std::int64_t appId, const std::string& playerId,
                                       std::int64_t unixTime) {
    // The parameters are numbered, so the values are listed as ?1, ?2, ?3 although ?3 comes first
    // in the text. An UPDATE that matches no row also ends in SQLITE_DONE, so true does not prove
    // that the player has a record.
    SqlStatement update(_db,
                        "UPDATE realname_players SET last_login = ?3 WHERE app_id = ?1 AND"
                        " player_id = ?2",
                        {appId, playerId, unixTime});
    if (update.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot write a login time: ") +
                           sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

// Returns true for a new signature, false for one still on record and nullopt when the database
// failed. Old rows go first: with forgetBefore 1000, a signature stored at 999 is deleted and
// counts as new again, while one stored at 1000 is still a repeat.
std::optional<bool> SqliteRealNameStore::RecordRequest(const std::string& signature,
                                                       std::int64_t time,
                                                       std::int64_t forgetBefore) {
    SqlStatement forget(_db, "DELETE FROM realname_requests WHERE request_time < ?1",
                        {forgetBefore});
    SqlStatement insert(_db,
                        "INSERT OR IGNORE INTO realname_requests (signature, request_time)"
                        " VALUES (?1, ?2)",
                        {signature, time});
    if (forget.Step() != SQLITE_DONE || insert.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot record a request: ") +
                           sqlite3_errmsg(_db));
        return std::nullopt;
    }
    // sqlite3_changes reports on the latest finished write, so the insert must be the last
    // statement run: 1 row when it was stored, 0 when OR IGNORE skipped a known signature.
    return sqlite3_changes(_db) == 1;
}

}  // namespace services
