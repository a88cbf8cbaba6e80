#include "services/PostgresResult.h"

#include <libpq-fe.h>

#include <charconv>

namespace services {

void PostgresResult::Clear::operator()(pg_result* result) const {
    PQclear(result);
}

PostgresResult::PostgresResult(pg_result* result) : _result(result) {}

bool PostgresResult::Ok() const {
    const ExecStatusType status = _result ? PQresultStatus(_result.get()) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

std::string PostgresResult::State() const {
    const char* state = _result ? PQresultErrorField(_result.get(), PG_DIAG_SQLSTATE) : nullptr;
    return state ? state : "";
}

int PostgresResult::Rows() const {
    return Ok() ? PQntuples(_result.get()) : 0;
}

std::string PostgresResult::Command() const {
    return _result ? PQcmdStatus(_result.get()) : "";
}

std::int64_t PostgresResult::Changed() const {
    const char* count = _result ? PQcmdTuples(_result.get()) : "";
    std::int64_t value = 0;
    std::from_chars(count, count + std::char_traits<char>::length(count), value);
    return value;
}

std::optional<std::int64_t> PostgresResult::Int(int row, int column) const {
    if (row >= Rows() || PQgetisnull(_result.get(), row, column)) {
        return std::nullopt;
    }
    const char* text = PQgetvalue(_result.get(), row, column);
    const char* end = text + PQgetlength(_result.get(), row, column);
    std::int64_t value = 0;
    const auto [last, error] = std::from_chars(text, end, value);
    return error == std::errc() && last == end ? std::optional(value) : std::nullopt;
}

std::string PostgresResult::Text(int row, int column) const {
    if (row >= Rows()) {
        return {};
    }
    return std::string(PQgetvalue(_result.get(), row, column),
                       static_cast<std::size_t>(PQgetlength(_result.get(), row, column)));
}

}  // namespace services
