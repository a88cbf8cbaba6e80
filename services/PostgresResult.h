#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct pg_result;

namespace services {

// The result of one PostgreSQL statement, cleared when it goes away.
class PostgresResult {
public:
    // Takes `result` (may be null: the statement could not be sent).
    explicit PostgresResult(pg_result* result);

    // True when the statement ran (with or without rows).
    bool Ok() const;
    // The SQLSTATE code of a failure ("" when it ran or none was given).
    std::string State() const;
    // Number of rows returned.
    int Rows() const;
    // The command tag of a statement that ran ("COMMIT", "ROLLBACK", "INSERT 0 1", ...).
    std::string Command() const;
    // Number of rows the statement wrote.
    std::int64_t Changed() const;
    // The integer of a column of a row; nullopt for NULL or no integer.
    std::optional<std::int64_t> Int(int row, int column) const;
    // The text of a column of a row ("" for NULL).
    std::string Text(int row, int column) const;

private:
    // Clears a result.
    struct Clear {
        void operator()(pg_result* result) const;
    };
    std::unique_ptr<pg_result, Clear> _result;  // null when nothing came back
};

}  // namespace services
