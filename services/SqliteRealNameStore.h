#pragma once

#include "services/RealNameStore.h"

struct sqlite3;

namespace services {

// The real-name records in an SQLite file (or in memory).
class SqliteRealNameStore final : public RealNameStore {
public:
    // The store in `file`, created when missing; "" keeps the records in memory. nullptr and
    // the reason when the file cannot be opened or holds no usable table.
    static std::unique_ptr<SqliteRealNameStore> Open(const std::filesystem::path& file,
                                                     std::string& error);
    ~SqliteRealNameStore() override;

    std::optional<RealNameRecord> Find(std::int64_t appId, const std::string& playerId) override;
    bool Save(const RealNameRecord& record) override;
    bool SetLastLogin(std::int64_t appId, const std::string& playerId,
                      std::int64_t unixTime) override;
    std::optional<bool> RecordRequest(const std::string& signature, std::int64_t time,
                                      std::int64_t forgetBefore) override;

private:
    explicit SqliteRealNameStore(sqlite3* db) : _db(db) {}

    sqlite3* _db;  // the open database
};

}  // namespace services
