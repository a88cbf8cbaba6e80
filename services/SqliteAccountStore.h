#pragma once

#include "services/AccountStore.h"

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace services {

// The accounts in one SQLite file (or in memory), the embedded store of one machine. Accounts an
// earlier version kept as JSON texts in the file's key-value table (kLegacyKeyPrefix) move into
// the account rows when the file is opened, and the withdrawal ids they list as paid into the
// ledger (as payments of unrecorded amount and time, charged nothing, as that version paid them).
// The schema version is SQLite's user_version. A transaction takes the file's write lock when it
// begins: another process on the same file waits until it ends.
class SqliteAccountStore final : public AccountStore {
public:
    // The store in `file`, created when missing; "" keeps everything in memory. nullptr and the
    // reason when the file cannot be opened or prepared.
    static std::unique_ptr<SqliteAccountStore> Open(const std::filesystem::path& file,
                                                    std::string& error);
    ~SqliteAccountStore() override;

    bool Find(const std::string& playerId, std::optional<ServerAccount>& account) override;
    bool Save(const ServerAccount& account) override;
    Binding BindWeChat(const std::string& playerId, const std::string& openId,
                       const std::string& userId) override;
    std::optional<Payment> FindPayment(const std::string& playerId,
                                       const std::string& withdrawId) override;
    std::vector<Payment> Payments(const std::string& playerId) override;
    std::map<std::int32_t, std::int32_t> PaidCounts(const std::string& playerId,
                                                    zeph::WithdrawTable table) override;
    bool AddPayment(const Payment& payment) override;
    std::optional<std::int32_t> AdCoinsOn(const std::string& playerId,
                                          const std::string& day) override;
    bool SetAdCoinsOn(const std::string& playerId, const std::string& day,
                      std::int32_t coins) override;
    bool MarkActive(const std::string& playerId, const std::string& day) override;
    bool CountVideo(const std::string& playerId, const std::string& day, bool benefit) override;
    std::optional<std::vector<AccountDay>> Days(const std::string& playerId) override;
    bool CountBenefitVideo(const std::string& playerId,
                           const std::vector<std::int32_t>& targets) override;
    std::optional<std::map<std::int32_t, std::int32_t>> BenefitVideos(
        const std::string& playerId) override;
    bool ClearBenefitVideos(const std::string& playerId, std::int32_t target) override;
    bool OpenSession(const std::string& token, const Session& session, std::int64_t now,
                     std::int64_t idleSeconds) override;
    std::optional<Session> UseSession(const std::string& token, std::int64_t now,
                                      std::int64_t idleSeconds) override;

private:
    explicit SqliteAccountStore(sqlite3* db) : _db(db) {}

    bool Begin() override;
    bool CommitTransaction() override;
    void Rollback() override;

    // Brings a file of an earlier schema version up to kSchemaVersion; false and the reason
    // when it could not.
    bool Migrate(std::string& error);
    // Moves the accounts of the earlier key-value rows into the account rows and the ledger;
    // false and the reason when the file could not be read or written.
    bool MoveLegacyAccounts(std::string& error);

    sqlite3* _db;  // the open database
};

}  // namespace services
