#pragma once

#include "services/RealNameRecord.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace services {

// The real-name service's records in a SQLite file (or in memory), one row per application and
// player. Every statement binds its values as parameters. Not safe for concurrent use: the
// service serialises its calls.
class RealNameStore {
public:
    // The store in `file`, created when missing; "" keeps the records in memory. nullptr and
    // the reason when the file cannot be opened or holds no usable table.
    static std::unique_ptr<RealNameStore> Open(const std::filesystem::path& file,
                                               std::string& error);
    ~RealNameStore();
    RealNameStore(const RealNameStore&) = delete;
    RealNameStore& operator=(const RealNameStore&) = delete;

    // The record of a player, or nullopt (also when it cannot be read, logged).
    std::optional<RealNameRecord> Find(std::int64_t appId, const std::string& playerId) const;
    // Writes a player's record, replacing the one there; false when it could not be written.
    bool Save(const RealNameRecord& record);
    // Sets the last login time of a player's record; false when it could not be written.
    bool SetLastLogin(std::int64_t appId, const std::string& playerId, std::int64_t unixTime);

private:
    explicit RealNameStore(sqlite3* db) : _db(db) {}

    sqlite3* _db;  // the open database
};

}  // namespace services
