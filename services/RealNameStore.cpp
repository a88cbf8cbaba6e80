#include "services/RealNameStore.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <initializer_list>
#include <variant>
#include <vector>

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
constexpr std::int64_t kLastBirthDay =
    std::chrono::sys_days(std::chrono::year(9999) / 12 / 31).time_since_epoch().count();

// One value bound to a statement parameter.
using Value = std::variant<std::int64_t, std::string>;

// A prepared statement with its values bound, finalised when it goes away.
class Statement {
public:
    Statement(sqlite3* db, const char* sql, std::initializer_list<Value> values) {
        _ok = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) == SQLITE_OK;
        int index = 1;
        for (const Value& value : values) {
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                _ok = _ok && sqlite3_bind_int64(_statement, index, *number) == SQLITE_OK;
            } else {
                const std::string& text = std::get<std::string>(value);
                _ok = _ok && sqlite3_bind_text(_statement, index, text.data(),
                                               static_cast<int>(text.size()),
                                               SQLITE_TRANSIENT) == SQLITE_OK;
            }
            ++index;
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Runs to the next row; SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return _ok ? sqlite3_step(_statement) : SQLITE_ERROR; }
    // The integer of a column of the current row.
    std::int64_t Int(int column) const { return sqlite3_column_int64(_statement, column); }
    // The text of a column of the current row.
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(_statement, column);
        return text
                   ? std::string(reinterpret_cast<const char*>(text),
                                 static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                   : std::string();
    }

private:
    sqlite3_stmt* _statement = nullptr;
    bool _ok = false;
};

}  // namespace

std::unique_ptr<RealNameStore> RealNameStore::Open(const std::filesystem::path& file,
                                                   std::string& error) {
    const std::string name = file.empty() ? ":memory:" : file.string();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = "cannot open the real-name records " + name + ": " +
                (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return std::unique_ptr<RealNameStore>(new RealNameStore(db));
}

RealNameStore::~RealNameStore() {
    sqlite3_close(_db);
}

std::optional<RealNameRecord> RealNameStore::Find(std::int64_t appId,
                                                  const std::string& playerId) const {
    Statement select(_db,
                     "SELECT pi, id_salt, id_digest, birth_day, last_login FROM realname_players"
                     " WHERE app_id = ?1 AND player_id = ?2",
                     {appId, playerId});
    const int step = select.Step();
    if (step != SQLITE_ROW) {
        if (step != SQLITE_DONE) {
            engine::Log::Error(std::string("services: cannot read a real-name record: ") +
                               sqlite3_errmsg(_db));
        }
        return std::nullopt;
    }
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
    Statement insert(
        _db,
        "INSERT OR REPLACE INTO realname_players"
        " (app_id, player_id, pi, id_salt, id_digest, birth_day, last_login)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        {record.appId, record.playerId, record.pi, record.idSalt, record.idDigest,
         std::int64_t{std::chrono::sys_days(record.birthDate).time_since_epoch().count()},
         record.lastLogin});
    if (insert.Step() != SQLITE_DONE) {
        engine::Log::Error(std::string("services: cannot write a real-name record: ") +
                           sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

bool RealNameStore::SetLastLogin(std::int64_t appId, const std::string& playerId,
                                 std::int64_t unixTime) {
    Statement update(_db,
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

}  // namespace services
