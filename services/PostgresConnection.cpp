/*
 * Wraps one libpq connection, which the object owns from Connect to its destructor. Single
 * statements with values go through Run or Execute, while scripts of several statements go through
 * ExecuteScript. EnsureSchema uses both to create a store's tables and record their version in one
 * transaction.
 */
#include "services/PostgresConnection.h"

#include "engine/log/Log.h"

#include <libpq-fe.h>

#include <vector>

namespace services {

namespace {

// Key of the advisory lock under which processes create or migrate the schema one at a time.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(2071995)";

}  // namespace

std::unique_ptr<PostgresConnection> PostgresConnection::Connect(const std::string& address,
                                                                std::string& error) {
    pg_conn* connection = PQconnectdb(address.c_str());
    if (!connection || PQstatus(connection) != CONNECTION_OK) {
        error = connection ? PQerrorMessage(connection) : "out of memory";
        while (!error.empty() && error.back() == '\n') {
            error.pop_back();
        }
        // libpq wants PQfinish even after a failed attempt, and it accepts a null pointer. The
        // message had to be copied first, as it belongs to the connection.
        PQfinish(connection);
        return nullptr;
    }
    // Notices (a table that exists already) are no news to the operator.
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
    return std::unique_ptr<PostgresConnection>(new PostgresConnection(connection));
}

PostgresConnection::~PostgresConnection() {
    PQfinish(_connection);
}

PostgresResult PostgresConnection::Run(const char* sql, std::initializer_list<SqlValue> values) {
    // Reconnecting is left out inside a transaction: a new session would not know of it, and the
    // remaining statements would each commit on their own.
    if (!_inTransaction && PQstatus(_connection) != CONNECTION_OK) {
        PQreset(_connection);
    }
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const SqlValue& value : values) {
        const auto* number = std::get_if<std::int64_t>(&value);
        texts.push_back(number ? std::to_string(*number) : std::get<std::string>(value));
    }
    // libpq gets bare pointers into `texts`, so those strings must stay unchanged until the call
    // returns.
    std::vector<const char*> pointers;
    for (const std::string& text : texts) {
        pointers.push_back(text.c_str());
    }
    // Values travel apart from the SQL, as text whose types the server infers from the statement;
    // the final 0 asks for results as text. This call accepts a single command, which is why
    // scripts use PQexec instead.
    return PostgresResult(PQexecParams(_connection, sql, static_cast<int>(pointers.size()), nullptr,
                                       pointers.data(), nullptr, nullptr, 0));
}

bool PostgresConnection::Execute(const char* sql, std::initializer_list<SqlValue> values,
                                 const char* what) {
    if (!Run(sql, values).Ok()) {
        engine::Log::Error(std::string("services: cannot ") + what + ": " + LastError());
        return false;
    }
    return true;
}

bool PostgresConnection::ExecuteScript(const char* sql, std::string& error) {
    const PostgresResult result(PQexec(_connection, sql));
    if (!result.Ok()) {
        error = LastError();
        return false;
    }
    return true;
}

std::string PostgresConnection::LastError() const {
    std::string text = PQerrorMessage(_connection);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// The lock belongs to the transaction, so BEGIN comes first and the end of the transaction
// releases it. A second process waits there and then finds the version row the first one wrote.
bool PostgresConnection::EnsureSchema(std::string_view store, int version, const char* schema,
                                      std::string& error) {
    const std::string name(store);
    if (!ExecuteScript("BEGIN", error)) {
        return false;
    }
    // The error of ROLLBACK goes to a separate string, so that it cannot replace the reason being
    // reported.
    const auto fail = [&](std::string why) {
        error = std::move(why);
        std::string ignored;
        ExecuteScript("ROLLBACK", ignored);
        return false;
    };
    std::string reason;
    if (!ExecuteScript(kSchemaLock, reason) ||
        !ExecuteScript("CREATE TABLE IF NOT EXISTS schema_version ("
                       " store TEXT PRIMARY KEY NOT NULL,"
                       " version INTEGER NOT NULL)",
                       reason)) {
        return fail(reason);
    }
    const PostgresResult found = Run("SELECT version FROM schema_version WHERE store = $1", {name});
    if (!found.Ok()) {
        return fail(LastError());
    }
    if (found.Rows() == 1) {
        const std::int64_t stored = found.Int(0, 0).value_or(0);
        if (stored > version) {
            return fail("the database holds the " + name + " tables of schema version " +
                        std::to_string(stored) + ", later than this server knows (" +
                        std::to_string(version) + "); run a newer server");
        }
        // Version 1 is the first: nothing to bring up to date yet.
    } else if (!ExecuteScript(schema, reason) ||
               !Run("INSERT INTO schema_version (store, version) VALUES ($1, $2)",
                    {name, std::int64_t{version}})
                    .Ok()) {
        // `reason` is filled by a failed script, whereas a failed Run leaves it empty and the
        // connection has to be asked.
        return fail(reason.empty() ? LastError() : reason);
    }
    return ExecuteScript("COMMIT", error);
}

}  // namespace services
