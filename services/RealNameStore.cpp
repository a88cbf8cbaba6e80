/*
 * Keeps one row per application and player in a SQLite table and turns rows into RealNameRecord
 * values and back. Open creates the table when needed and hands the connection to the store, which
 * closes it when destroyed. Each other method builds one statement on that connection, steps it
 * once and reads the result code. A birth date travels as a count of days since 1970-01-01, so
 * Save and Find must convert it in opposite ways.
 */
#include "services/RealNameStore.h"

#include "engine/log/Log.h"
#include "services/SqlStatement.h"

#include <sqlite3.h>

#include <chrono>

namespace services {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS realname_players ("
    " app_id INTEGER NOT NULL,"
    " player_id TEXT NOT NULL,"
    " pi TEXT NOT NULL,"
    " id_salt TEXT NOT NULL,"
    " id_digest TEXT NOT NULL,"
    " birth_day INTEGER NOT NULL,"
    " last_login INTEGER NOT NULL,"
    " PRIMARY KEY (app_id, player_id))";

// The range of stored birth days (days since 1970-01-01) a record may hold.
constexpr std::int64_t kFirstBirthDay =
    std::chrono::sys_days(std::chrono::year(1900) / 1 / 1).time_since_epoch().count();
// Both bounds are inclusive: 1900-01-01 is day -25567 and 9999-12-31 is day 2932896.
constexpr std::int64_t kLastBirthDay =
    std::chrono::sys_days(std::chrono::year(9999) / 12 / 31).time_since_epoch().count();

}  // namespace

std::unique_ptr<RealNameStore> RealNameStore::Open(const std::filesystem::path& file,
                                                   std::string& error) {
    // An empty path becomes SQLite's name for a database in memory, whose records vanish when the
    // connection closes.
    const std::string name = file.empty() ? ":memory:" : file.string();
    std::string reason;
    sqlite3* db = SqlStatement::OpenDatabase(name, kSchema, reason);
    if (!db) {
        error = "cannot open the real-name records " + name + ": " + reason;
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<RealNameStore>(new RealNameStore(db));
}

RealNameStore::~RealNameStore() {
    sqlite3_close(_db);
}

std::optional<RealNameRecord> RealNameStore::Find(std::int64_t appId,
                                                  const std::string& playerId) const {
    SqlStatement select(_db,
                        "SELECT pi, id_salt, id_digest, birth_day, last_login FROM realname_players"
                        " WHERE app_id = ?1 AND player_id = ?2",
                        {appId, playerId});
    // The primary key allows at most one matching row, so one step is enough. SQLITE_DONE means
    // the player has no record and is not logged; other codes are read failures. The caller gets
    // nullopt either way.
    const int step = select.Step();
    if (step != SQLITE_ROW) {
        if (step != SQLITE_DONE) {
            engine::Log::Error(std::string("services: cannot read a real-name record: ") +
                               sqlite3_errmsg(_db));
        }
        return std::nullopt;
    }
    // Result columns count from 0 in SELECT order, so 3 is birth_day; reordering the SELECT list
    // means renumbering the reads below.
    const std::int64_t birthDay = select.Int(3);
    if (birthDay < kFirstBirthDay || birthDay > kLastBirthDay) {
        engine::Log::Error("services: a real-name record holds no birth date; it is ignored");
        return std::nullopt;
    }
    return RealNameRecord{.appId = appId,
                          .playerId = playerId,
                          .pi = select.Text(0),
                          .idSalt = select.Text(1),
                          .idDigest = select.Text(2),
                          .birthDate = std::chrono::year_month_day(
                              std::chrono::sys_days(std::chrono::days(birthDay))),
                          .lastLogin = select.Int(4)};
}

bool RealNameStore::Save(const RealNameRecord& record) {
    // REPLACE drops the old row whole, last_login included, so the caller must pass every field it
    // wants kept.
    SqlStatement insert(
        _db,
        "INSERT OR REPLACE INTO realname_players"
        " (app_id, player_id, pi, id_salt, id_digest, birth_day, last_login)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        {record.appId, record.playerId, record.pi, record.idSalt, record.idDigest,
         std::int64_t{std::chrono::sys_days(record.birthDate).time_since_epoch().count()},
         record.lastLogin});
    // An INSERT yields no rows, so SQLITE_DONE is its only success.
    if (insert.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot write a real-name record: ") +
                           sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

bool RealNameStore::SetLastLogin(std::int64_t appId, const std::string& playerId,
                                 std::int64_t unixTime) {
    SqlStatement update(_db,
                        "UPDATE realname_players SET last_login = ?3 WHERE app_id = ?1 AND"
                        " player_id = ?2",
                        {appId, playerId, unixTime});
    // An UPDATE that matches no row also ends in SQLITE_DONE, so true does not prove that the
    // player has a record.
    if (update.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot write a login time: ") +
                           sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

}  // namespace services
