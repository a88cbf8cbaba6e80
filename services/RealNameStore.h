#pragma once

#include "services/RealNameRecord.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace services {

// The real-name service's records, one row per application and player, in an SQLite file (or in
// memory) or a PostgreSQL database (AccountStore::kPostgresPrefix) that several processes share.
// Every statement binds its values as parameters. One object is not safe for concurrent use: the
// service serialises its calls.
class RealNameStore {
public:
    // The store at `location`: a PostgreSQL connection address, else an SQLite file created when
    // missing ("" keeps the records in memory). nullptr and the reason when it cannot be opened
    // or holds no usable table.
    static std::unique_ptr<RealNameStore> Open(const std::filesystem::path& location,
                                               std::string& error);
    // Opens the records at a PostgreSQL connection address; nullptr and the reason when it
    // cannot.
    using PostgresOpener = std::unique_ptr<RealNameStore> (*)(const std::string& address,
                                                              std::string& error);
    // Lets Open open PostgreSQL addresses through `opener` (the PostgreSQL stores' library);
    // until then Open refuses them.
    static void SetPostgresOpener(PostgresOpener opener);
    virtual ~RealNameStore() = default;
    RealNameStore(const RealNameStore&) = delete;
    RealNameStore& operator=(const RealNameStore&) = delete;

    // The record of a player, or nullopt (also when it cannot be read, logged).
    virtual std::optional<RealNameRecord> Find(std::int64_t appId, const std::string& playerId) = 0;
    // Writes a player's record, replacing the one there; false when it could not be written.
    virtual bool Save(const RealNameRecord& record) = 0;
    // Sets the last login time of a player's record; false when it could not be written.
    virtual bool SetLastLogin(std::int64_t appId, const std::string& playerId,
                              std::int64_t unixTime) = 0;
    // Records the signature of a timed request made at `time`, forgetting those made before
    // `forgetBefore`: true when recorded now, false when it was recorded before (by this process
    // or another on the same database), nullopt (logged) when it cannot be written.
    virtual std::optional<bool> RecordRequest(const std::string& signature, std::int64_t time,
                                              std::int64_t forgetBefore) = 0;

protected:
    RealNameStore() = default;

    // The record of stored columns, or nullopt (logged) when the birth day is out of range.
    static std::optional<RealNameRecord> RecordOf(std::int64_t appId, const std::string& playerId,
                                                  std::string pi, std::string idSalt,
                                                  std::string idDigest, std::int64_t birthDay,
                                                  std::int64_t lastLogin);
    // The stored birth day (days since 1970-01-01) of a record.
    static std::int64_t BirthDayOf(const RealNameRecord& record);
};

}  // namespace services
