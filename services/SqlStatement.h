#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

// One value bound to a statement parameter.
using SqlValue = std::variant<std::int64_t, std::string>;

// A prepared statement of the services' SQLite stores with its values bound as parameters (never
// formatted into the SQL text), finalised when it goes away.
class SqlStatement {
public:
    // Prepares `sql` on `db` and binds `values` to its parameters ?1, ?2, ... in order.
    SqlStatement(sqlite3* db, const char* sql, std::initializer_list<SqlValue> values);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Opens (creating) the SQLite file `name` (":memory:" for none) with a busy time-out of two
    // seconds and the WAL journal, and runs `schema` on it in one transaction (a new file is
    // written and flushed once, not once per table); nullptr and SQLite's reason in `reason`
    // when any step fails.
    static sqlite3* OpenDatabase(const std::string& name, const char* schema, std::string& reason);

    // Runs to the next row; SQLITE_ROW, SQLITE_DONE or an error code (also when preparing or
    // binding failed).
    int Step();
    // The integer of a column of the current row.
    std::int64_t Int(int column) const;
    // The text of a column of the current row ("" for NULL).
    std::string Text(int column) const;

private:
    sqlite3_stmt* _statement = nullptr;  // the prepared statement, null when preparing failed
    bool _ok = false;                    // prepared and every value bound
};

}  // namespace services
