#include "services/PostgresRealNameStore.h"

#include "engine/log/Log.h"

#include <limits>

namespace services {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE realname_players ("
    " app_id BIGINT NOT NULL,"
    " player_id TEXT NOT NULL,"
    " pi TEXT NOT NULL,"
    " id_salt TEXT NOT NULL,"
    " id_digest TEXT NOT NULL,"
    " birth_day BIGINT NOT NULL,"
    " last_login BIGINT NOT NULL,"
    " PRIMARY KEY (app_id, player_id));"
    "CREATE TABLE realname_requests ("
    " signature TEXT PRIMARY KEY NOT NULL,"
    " request_time BIGINT NOT NULL);"
    "CREATE INDEX realname_requests_time ON realname_requests (request_time)";

}  // namespace

std::unique_ptr<PostgresRealNameStore> PostgresRealNameStore::Open(const std::string& address,
                                                                   std::string& error) {
    std::string reason;
    auto connection = PostgresConnection::Connect(address, reason);
    if (!connection) {
        error = "cannot connect to the real-name database: " + reason;
        return nullptr;
    }
    if (!connection->EnsureSchema("realname", kSchemaVersion, kSchema, reason)) {
        error = "cannot prepare the real-name database: " + reason;
        return nullptr;
    }
    return std::unique_ptr<PostgresRealNameStore>(new PostgresRealNameStore(std::move(connection)));
}

std::optional<RealNameRecord> PostgresRealNameStore::Find(std::int64_t appId,
                                                          const std::string& playerId) {
    const PostgresResult row = _db->Run(
        "SELECT pi, id_salt, id_digest, birth_day, last_login FROM realname_players"
        " WHERE app_id = $1 AND player_id = $2",
        {appId, playerId});
    if (!row.Ok()) {
        engine::Log::Error("services: cannot read a real-name record: " + _db->LastError());
    }
    if (row.Rows() != 1) {
        return std::nullopt;
    }
    return RecordOf(appId, playerId, row.Text(0, 0), row.Text(0, 1), row.Text(0, 2),
                    row.Int(0, 3).value_or(std::numeric_limits<std::int64_t>::min()),
                    row.Int(0, 4).value_or(0));
}

bool PostgresRealNameStore::Save(const RealNameRecord& record) {
    return _db->Execute(
        "INSERT INTO realname_players (app_id, player_id, pi, id_salt, id_digest, birth_day,"
        " last_login) VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (app_id, player_id) DO"
        " UPDATE SET pi = excluded.pi, id_salt = excluded.id_salt,"
        " id_digest = excluded.id_digest, birth_day = excluded.birth_day,"
        " last_login = excluded.last_login",
        {record.appId, record.playerId, record.pi, record.idSalt, record.idDigest,
         BirthDayOf(record), record.lastLogin},
        "write a real-name record");
}

bool PostgresRealNameStore::SetLastLogin(std::int64_t appId, const std::string& playerId,
                                         std::int64_t unixTime) {
    return _db->Execute(
        "UPDATE realname_players SET last_login = $3 WHERE app_id = $1 AND player_id = $2",
        {appId, playerId, unixTime}, "write a login time");
}

std::optional<bool> PostgresRealNameStore::RecordRequest(const std::string& signature,
                                                         std::int64_t time,
                                                         std::int64_t forgetBefore) {
    if (!_db->Execute("DELETE FROM realname_requests WHERE request_time < $1", {forgetBefore},
                      "forget the earlier requests")) {
        return std::nullopt;
    }
    const PostgresResult insert = _db->Run(
        "INSERT INTO realname_requests (signature, request_time) VALUES ($1, $2)"
        " ON CONFLICT DO NOTHING",
        {signature, time});
    if (!insert.Ok()) {
        engine::Log::Error("services: cannot record a request: " + _db->LastError());
        return std::nullopt;
    }
    return insert.Changed() == 1;
}

}  // namespace services
