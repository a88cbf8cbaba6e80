/*
 * Wraps SQLite's connection opening and its prepare, bind, step and read cycle. The constructor
 * keeps its outcome in one flag that Step consults, so callers check a single result; columns are
 * read after Step has given a row, and the destructor releases the statement.
 */
#include "services/SqlStatement.h"

#include <sqlite3.h>

namespace services {

namespace {

// How long a write waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 2000;

}  // namespace

sqlite3* SqlStatement::OpenDatabase(const std::string& name, const char* schema,
                                    std::string& reason) {
    sqlite3* db = nullptr;
    // The chain stops at the first failure. The journal mode comes before BEGIN because SQLite
    // cannot switch to WAL inside a transaction.
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        sqlite3_busy_timeout(db, kBusyTimeoutMs) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close, which also
        // rolls back an unfinished schema.
        reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

SqlStatement::SqlStatement(sqlite3* db, const char* sql, std::initializer_list<SqlValue> values) {
    _ok = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) == SQLITE_OK;
    int index = 1;
    for (const SqlValue& value : values) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            _ok = _ok && sqlite3_bind_int64(_statement, index, *number) == SQLITE_OK;
        } else {
            const std::string& text = std::get<std::string>(value);
            // SQLITE_TRANSIENT makes SQLite copy the text, as the bound values may be gone before
            // the first Step.
            _ok = _ok &&
                  sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()),
                                    SQLITE_TRANSIENT) == SQLITE_OK;
        }
        ++index;
    }
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(_statement);
}

int SqlStatement::Step() {
    return _ok ? sqlite3_step(_statement) : SQLITE_ERROR;
}

std::int64_t SqlStatement::Int(int column) const {
    return sqlite3_column_int64(_statement, column);
}

std::string SqlStatement::Text(int column) const {
    // The text is fetched first so that the byte count is that of its UTF-8 form.
    const auto* text = sqlite3_column_text(_statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                : std::string();
}

}  // namespace services
