#pragma once

#include "services/PostgresConnection.h"
#include "services/RealNameStore.h"

namespace services {

// The real-name records in a PostgreSQL database that several service processes share; the
// schema version is a row of the table schema_version.
class PostgresRealNameStore final : public RealNameStore {
public:
    // The schema version this store writes.
    static constexpr int kSchemaVersion = 1;

    // The store of the database at `address`, its table created when missing. nullptr and the
    // reason when it cannot connect or the table is of a later version.
    static std::unique_ptr<PostgresRealNameStore> Open(const std::string& address,
                                                       std::string& error);

    std::optional<RealNameRecord> Find(std::int64_t appId, const std::string& playerId) override;
    bool Save(const RealNameRecord& record) override;
    bool SetLastLogin(std::int64_t appId, const std::string& playerId,
                      std::int64_t unixTime) override;
    std::optional<bool> RecordRequest(const std::string& signature, std::int64_t time,
                                      std::int64_t forgetBefore) override;

private:
    explicit PostgresRealNameStore(std::unique_ptr<PostgresConnection> connection)
        : _db(std::move(connection)) {}

    std::unique_ptr<PostgresConnection> _db;  // the connection
};

}  // namespace services
