#include "engine/storage/Prefs.h"

#include "engine/log/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

// How long a write waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kTextKind = "text";
constexpr const char* kIntKind = "int";

// Closes a connection.
struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// Finalises a prepared statement.
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// Resets a prepared statement after one use and drops its bound values.
struct ResetStatement {
    void operator()(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
// One use of a prepared statement, reset when it goes out of scope.
using StatementUse = std::unique_ptr<sqlite3_stmt, ResetStatement>;

// Binds a text; empty texts stay texts (a null data pointer would bind SQL NULL).
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()),
                             SQLITE_STATIC) == SQLITE_OK;
}

// Runs one statement of the schema set-up; false (logged) on failure.
bool Execute(sqlite3* db, const char* sql, const std::string& where) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        Log::Error("prefs: cannot prepare the store " + where + ": " +
                   (message ? message : sqlite3_errmsg(db)));
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Prepares a statement kept for the life of the store; null (logged) on failure.
Statement Prepare(sqlite3* db, const char* sql, const std::string& where) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        Log::Error("prefs: cannot prepare a statement for " + where + ": " + sqlite3_errmsg(db));
    }
    return Statement(statement);
}

// The files SQLite keeps beside the database in WAL mode.
std::array<std::string, 2> SidecarFiles(const std::string& where) {
    return {where + "-wal", where + "-shm"};
}

// True when the file exists and this process may not write it.
bool RefusesWrites(const std::string& file) {
    std::error_code error;
    return std::filesystem::exists(file, error) && access(file.c_str(), W_OK) != 0;
}

// A database opened while it was read-only leaves its WAL files read-only too (SQLite gives them
// the database's permissions), and later connections can then only read, even once the database
// itself is writable again. Gives such files the database's permissions back.
void RepairSidecars(const std::string& where) {
    std::error_code error;
    if (!std::filesystem::exists(where, error) || RefusesWrites(where)) {
        return;
    }
    const std::filesystem::perms perms = std::filesystem::status(where, error).permissions();
    if (error) {
        return;
    }
    for (const std::string& sidecar : SidecarFiles(where)) {
        if (!RefusesWrites(sidecar)) {
            continue;
        }
        std::filesystem::permissions(sidecar, perms, error);
        if (error) {
            Log::Error("prefs: " + sidecar +
                       " refuses writes and keeps its permissions: " + error.message());
        } else {
            Log::Warning("prefs: " + sidecar + " was read-only; it now has the permissions of " +
                         where);
        }
    }
}

// The file of the store that refuses writes, for the log: " (FILE refuses writes)", or empty
// when each of them could be written (a full disk, a lock held elsewhere).
std::string RefusingFile(const std::string& where) {
    const std::array<std::string, 2> sidecars = SidecarFiles(where);
    for (const std::string& file : {where, sidecars[0], sidecars[1]}) {
        if (RefusesWrites(file)) {
            return " (" + file + " refuses writes)";
        }
    }
    return {};
}

// An open connection with the statements kept for its life (finalised before it closes).
struct Connection {
    Database db;
    Statement select;
    Statement upsert;
    Statement remove;
};

// Opens the database file (after repairing its WAL files' permissions) and prepares the schema
// and statements; null (logged) when it cannot.
std::unique_ptr<Connection> Connect(const std::string& where) {
    if (where != ":memory:") {
        RepairSidecars(where);
    }
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(where.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) {
        Log::Error("prefs: cannot open " + where + ": " +
                   (raw ? sqlite3_errmsg(raw) : "out of memory"));
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // WAL with synchronous=NORMAL: each write is one atomic commit that survives the process
    // being killed (the usual way the game ends); only a power loss may roll back the newest
    // commits, and the store stays consistent. FULL would add a disk flush to every save, which
    // runs on the main thread after every merge.
    if (!Execute(db.get(), "PRAGMA journal_mode=WAL", where) ||
        !Execute(db.get(), "PRAGMA synchronous=NORMAL", where) ||
        !Execute(db.get(),
                 "CREATE TABLE IF NOT EXISTS prefs ("
                 "key TEXT PRIMARY KEY NOT NULL, "
                 "kind TEXT NOT NULL CHECK (kind IN ('text', 'int')), "
                 "value NOT NULL)",
                 where)) {
        return nullptr;
    }
    auto connection = std::make_unique<Connection>();
    connection->select = Prepare(db.get(), "SELECT kind, value FROM prefs WHERE key = ?1", where);
    connection->upsert = Prepare(
        db.get(), "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", where);
    connection->remove = Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1", where);
    if (!connection->select || !connection->upsert || !connection->remove) {
        return nullptr;
    }
    connection->db = std::move(db);
    return connection;
}

}  // namespace

struct Prefs::Impl {
    std::unique_ptr<Connection> connection;  // null while the file could not be opened again
    std::string where;                       // the file name, for messages
    bool reopen = false;  // a write was refused as read-only: the next write opens the file anew
    std::int64_t commits = 0;  // writes committed

    // The connection for a write: after a write refused as read-only the file is opened anew, so
    // a store whose files were made writable again recovers by itself. The old connection is
    // closed first: SQLite shares one WAL index per file in a process, and a second connection
    // would inherit its read-only state.
    Connection* ForWriting() {
        if (reopen && where != ":memory:") {
            reopen = false;
            connection.reset();
            connection = Connect(where);
            if (connection) {
                Log::Info("prefs: " + where + " opened anew after a failed write");
            } else {
                reopen = true;
            }
        }
        return connection.get();
    }

    // The kind and value columns of the key's row, or null when there is none (reset when done).
    StatementUse Find(std::string_view key) const {
        if (!connection) {
            return nullptr;
        }
        StatementUse use(connection->select.get());
        if (!BindText(use.get(), 1, key)) {
            return nullptr;
        }
        const int result = sqlite3_step(use.get());
        if (result != SQLITE_ROW) {
            if (result != SQLITE_DONE) {
                Log::Error("prefs: cannot read " + std::string(key) + " from " + where + ": " +
                           sqlite3_errmsg(connection->db.get()));
            }
            return nullptr;
        }
        return use;
    }

    // True when the found row is of this kind.
    static bool IsKind(sqlite3_stmt* row, const char* kind) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        return text != nullptr && std::string_view(text) == kind;
    }

    // Binds a write's values on the statement `of` the connection (false when they do not fit)
    // and runs it; false (logged, naming the file that refuses) when it failed.
    template <class Bind>
    bool Write(Statement Connection::*of, std::string_view key, const Bind& bind) {
        Connection* writing = ForWriting();
        if (!writing) {
            Log::Error("prefs: cannot write " + std::string(key) + ": " + where +
                       " could not be opened" + RefusingFile(where));
            return false;
        }
        StatementUse use((writing->*of).get());
        if (!bind(use.get())) {
            Log::Error("prefs: cannot write " + std::string(key) + " to " + where +
                       ": value too large");
            return false;
        }
        if (sqlite3_step(use.get()) != SQLITE_DONE) {
            Log::Error("prefs: cannot write " + std::string(key) + " to " + where + ": " +
                       sqlite3_errmsg(writing->db.get()) + RefusingFile(where));
            // A full disk or a lock held elsewhere passes on the same connection; a connection
            // that opened the files read-only stays so until it is opened anew.
            reopen = sqlite3_errcode(writing->db.get()) == SQLITE_READONLY;
            return false;
        }
        ++commits;
        return true;
    }
};

Prefs::Prefs(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

Prefs::~Prefs() = default;

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& file) {
    const std::string where = file.string();
    if (where != ":memory:" && file.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            Log::Error("prefs: cannot create the folder of " + where + ": " + error.message());
            return nullptr;
        }
    }
    auto impl = std::make_unique<Impl>();
    impl->connection = Connect(where);
    if (!impl->connection) {
        return nullptr;
    }
    impl->where = where;
    return std::unique_ptr<Prefs>(new Prefs(std::move(impl)));
}

std::unique_ptr<Prefs> Prefs::InMemory() {
    return Open(":memory:");
}

namespace {

// The store installed for the game.
std::unique_ptr<Prefs>& CurrentPrefs() {
    static std::unique_ptr<Prefs> prefs;
    return prefs;
}

}  // namespace

Prefs& Prefs::Current() {
    std::unique_ptr<Prefs>& current = CurrentPrefs();
    if (!current) {
        current = InMemory();
        if (!current) {
            throw std::runtime_error("prefs: cannot create an in-memory store");
        }
    }
    return *current;
}

void Prefs::SetCurrent(std::unique_ptr<Prefs> prefs) {
    CurrentPrefs() = std::move(prefs);
}

bool Prefs::HasKey(std::string_view key) const {
    return _impl->Find(key) != nullptr;
}

std::optional<std::string> Prefs::GetString(std::string_view key) const {
    const StatementUse row = _impl->Find(key);
    if (!row || !Impl::IsKind(row.get(), kTextKind)) {
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 1));
    const int size = sqlite3_column_bytes(row.get(), 1);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::optional<std::int64_t> Prefs::GetInt(std::string_view key) const {
    const StatementUse row = _impl->Find(key);
    if (!row || !Impl::IsKind(row.get(), kIntKind) ||
        sqlite3_column_type(row.get(), 1) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    return sqlite3_column_int64(row.get(), 1);
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return _impl->Write(&Connection::upsert, key, [&](sqlite3_stmt* statement) {
        return BindText(statement, 1, key) && BindText(statement, 2, kTextKind) &&
               BindText(statement, 3, value);
    });
}

bool Prefs::SetInt(std::string_view key, std::int64_t value) {
    return _impl->Write(&Connection::upsert, key, [&](sqlite3_stmt* statement) {
        return BindText(statement, 1, key) && BindText(statement, 2, kIntKind) &&
               sqlite3_bind_int64(statement, 3, value) == SQLITE_OK;
    });
}

bool Prefs::DeleteKey(std::string_view key) {
    return _impl->Write(&Connection::remove, key,
                        [&](sqlite3_stmt* statement) { return BindText(statement, 1, key); });
}

std::int64_t Prefs::Commits() const {
    return _impl->commits;
}

}  // namespace engine
