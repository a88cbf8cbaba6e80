#pragma once

#include "services/AccountStore.h"
#include "services/PostgresConnection.h"

#include <memory>
#include <string>

namespace services {

// The accounts in a PostgreSQL database that several server processes share. A transaction runs
// at READ COMMITTED and Find locks the account's row (SELECT ... FOR UPDATE) until it ends, so
// that the messages of one player run one after another whichever process serves them, and each
// reads what the one before committed; the unique keys refuse a second payment of a withdrawal id
// and a second account of a WeChat identity whatever the processes do. The schema version is a
// row of the table schema_version.
class PostgresAccountStore final : public AccountStore {
public:
    // The store of the database at `address`, its tables created when missing. nullptr and the
    // reason when it cannot connect or the tables are of a later version.
    static std::unique_ptr<PostgresAccountStore> Open(const std::string& address,
                                                      std::string& error);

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
    explicit PostgresAccountStore(std::unique_ptr<PostgresConnection> connection)
        : _db(std::move(connection)) {}

    bool Begin() override;
    bool CommitTransaction() override;
    void Rollback() override;

    std::unique_ptr<PostgresConnection> _db;  // the connection
};

}  // namespace services
