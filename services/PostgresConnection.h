#pragma once

#include "services/PostgresResult.h"
#include "services/SqlStatement.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

struct pg_conn;

namespace services {

// One connection to a PostgreSQL database through libpq. Statements send their values as
// parameters $1, $2, ... (never formatted into the SQL text). A connection found broken before a
// statement outside a transaction is opened again, so that a database restart costs the failed
// messages only. Not safe for concurrent use.
class PostgresConnection {
public:
    // SQLSTATE of a unique or exclusion constraint refusing a row.
    static constexpr std::string_view kUniqueViolation = "23505";

    // Connects to `address` (a libpq connection address); nullptr and libpq's reason when it
    // cannot.
    static std::unique_ptr<PostgresConnection> Connect(const std::string& address,
                                                       std::string& error);
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Runs one statement with `values` bound to its parameters.
    PostgresResult Run(const char* sql, std::initializer_list<SqlValue> values);
    // Runs one statement; false (logged with `what` it could not do) when it fails.
    bool Execute(const char* sql, std::initializer_list<SqlValue> values, const char* what);
    // Runs statements without parameters (";"-separated); false and the reason when any fails.
    bool ExecuteScript(const char* sql, std::string& error);
    // libpq's last error text.
    std::string LastError() const;

    // Creates the tables of the store `store` with `schema` when the database holds none, in one
    // transaction that waits for any other process doing the same; records `version` in the
    // table schema_version. False and a reason when the database holds a later version than
    // `version` (refused: this server does not know its tables) or cannot be written.
    bool EnsureSchema(std::string_view store, int version, const char* schema, std::string& error);

    // Sets whether a transaction is open (no reconnecting inside one).
    void SetInTransaction(bool open) { _inTransaction = open; }
    // True while a transaction is open.
    bool InTransaction() const { return _inTransaction; }

private:
    explicit PostgresConnection(pg_conn* connection) : _connection(connection) {}

    pg_conn* _connection;         // the libpq connection
    bool _inTransaction = false;  // a transaction is open
};

}  // namespace services
