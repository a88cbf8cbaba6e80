#pragma once

#include "config/WithdrawId.h"
#include "services/AccountDay.h"
#include "services/Payment.h"
#include "services/ServerAccount.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// The game server's accounts, its ledger of payments, the evidence payments rest on and its open
// sessions, in a database: a row per player and a row per payment, at most one payment per player
// and withdrawal id (a unique key of the database). A WeChat open id and a WeChat user id each
// belong to one account at most (unique indexes). Beside the ledger it keeps the player's active
// days with the videos counted on each, per daily-benefit target the videos counted towards it
// since its last payment, and the sessions by token, one a player. The schema carries a version;
// one of an earlier version is brought up to date when opened, one of a later version is refused.
// Every statement binds its values as parameters. Two implementations: an SQLite file (or memory)
// of one machine, and a PostgreSQL database that several server processes share; in both, what a
// transaction reads of an account is locked against the other writers until it ends, so that
// rules which must hold once hold across processes. One object is not safe for concurrent use:
// the game server serialises its calls.
class AccountStore {
public:
    // Prefix of the keys under which an earlier version of the SQLite store kept accounts as
    // JSON texts, followed by the player id; they move into the account rows when it opens.
    static constexpr std::string_view kLegacyKeyPrefix = "account:";
    // The schema version the stores write.
    static constexpr int kSchemaVersion = 1;
    // Prefix of a location naming a PostgreSQL database (a libpq connection address, which may
    // also begin "postgres://"); any other location is an SQLite file.
    static constexpr std::string_view kPostgresPrefix = "postgresql://";

    // The outcome of binding a WeChat identity.
    enum class Binding {
        Bound,   // the account holds the identity now
        Taken,   // another account holds the open id or the user id
        Failed,  // the database could not be written (logged)
    };

    // What an open session holds.
    struct Session {
        std::string playerId;  // whose session
        std::string key;       // the session's message key
    };

    // Everything written while it is open is stored together when it commits, and not at all
    // when it goes away uncommitted. Other writers wait for the rows it locked until it ends.
    class Transaction {
    public:
        // Begins a transaction on the store; Open() tells whether it could.
        explicit Transaction(AccountStore& store);
        // Rolls back unless committed.
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // True when the transaction began and has not ended.
        bool Open() const { return _open; }
        // Stores what was written; false (logged, nothing stored) when it could not.
        bool Commit();

    private:
        AccountStore& _store;  // whose transaction
        bool _open = false;    // begun and not yet ended
    };

    // Opens the store at a PostgreSQL connection address; nullptr and the reason when it cannot.
    using PostgresOpener = std::unique_ptr<AccountStore> (*)(const std::string& address,
                                                             std::string& error);

    // The store at `location`: a PostgreSQL connection address (kPostgresPrefix), else an SQLite
    // file, created when missing ("" keeps everything in memory). nullptr and the reason when it
    // cannot be opened, prepared or brought up to date, or names PostgreSQL in a program without
    // the PostgreSQL stores (PostgresStores::Install).
    static std::unique_ptr<AccountStore> Open(const std::filesystem::path& location,
                                              std::string& error);
    // Lets Open open PostgreSQL addresses through `opener` (the PostgreSQL stores' library).
    static void SetPostgresOpener(PostgresOpener opener);
    // Why a PostgreSQL address cannot be opened in a program without the PostgreSQL stores.
    static std::string NoPostgresText(const std::filesystem::path& location);
    // True when `location` names a PostgreSQL database (either prefix of libpq's addresses).
    static bool IsPostgres(const std::filesystem::path& location);

    virtual ~AccountStore() = default;
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // Reads the account of a player into `account` (nullopt when there is none), locking it for
    // the rest of the transaction; false (logged) when it cannot be read, so that an account is
    // never taken for missing and written over.
    virtual bool Find(const std::string& playerId, std::optional<ServerAccount>& account) = 0;
    // Writes a player's account, replacing the one there; false (logged) when it could not, also
    // when its WeChat identity belongs to another account.
    virtual bool Save(const ServerAccount& account) = 0;
    // Binds a WeChat identity to a player's stored account; the database refuses an identity
    // another account holds.
    virtual Binding BindWeChat(const std::string& playerId, const std::string& openId,
                               const std::string& userId) = 0;

    // The payment of a player's withdrawal id, or nullopt.
    virtual std::optional<Payment> FindPayment(const std::string& playerId,
                                               const std::string& withdrawId) = 0;
    // Every payment of a player, oldest first.
    virtual std::vector<Payment> Payments(const std::string& playerId) = 0;
    // How many payments of each row of `table` a player's ledger holds, by row id.
    virtual std::map<std::int32_t, std::int32_t> PaidCounts(const std::string& playerId,
                                                            zeph::WithdrawTable table) = 0;
    // Adds a payment to the ledger; false (logged) when it could not, also when the player's
    // withdrawal id is paid already.
    virtual bool AddPayment(const Payment& payment) = 0;

    // The advertisement coins a player earned on a day ("yyyy-MM-dd"; 0 when none is stored);
    // nullopt (logged) when they cannot be read.
    virtual std::optional<std::int32_t> AdCoinsOn(const std::string& playerId,
                                                  const std::string& day) = 0;
    // Records the advertisement coins a player earned on a day, forgetting earlier days; false
    // (logged) when it could not.
    virtual bool SetAdCoinsOn(const std::string& playerId, const std::string& day,
                              std::int32_t coins) = 0;

    // Records that a player was active on a day; false (logged) when it could not.
    virtual bool MarkActive(const std::string& playerId, const std::string& day) = 0;
    // Counts a video of a player on a day (a daily-benefit video when `benefit`), marking the
    // day active; false (logged) when it could not.
    virtual bool CountVideo(const std::string& playerId, const std::string& day, bool benefit) = 0;
    // The player's active days, oldest first; nullopt (logged) when they cannot be read. The
    // first is the day the server first saw the player.
    virtual std::optional<std::vector<AccountDay>> Days(const std::string& playerId) = 0;
    // Counts one video towards each of `targets` (daily-benefit target ids); false (logged) when
    // it could not.
    virtual bool CountBenefitVideo(const std::string& playerId,
                                   const std::vector<std::int32_t>& targets) = 0;
    // The videos counted towards each daily-benefit target since its last payment, by target id;
    // nullopt (logged) when they cannot be read.
    virtual std::optional<std::map<std::int32_t, std::int32_t>> BenefitVideos(
        const std::string& playerId) = 0;
    // Starts a target's count again after its payment; false (logged) when it could not.
    virtual bool ClearBenefitVideos(const std::string& playerId, std::int32_t target) = 0;

    // Opens the session `token` at `now` (the services' clock in seconds), ending the player's
    // older session and every session unused for `idleSeconds`; false (logged) when it could not
    // be written.
    virtual bool OpenSession(const std::string& token, const Session& session, std::int64_t now,
                             std::int64_t idleSeconds) = 0;
    // The session of `token` when it is open and was used within `idleSeconds` before `now`,
    // which it is again at `now`; nullopt for a token unknown, ended or expired (or unreadable,
    // logged).
    virtual std::optional<Session> UseSession(const std::string& token, std::int64_t now,
                                              std::int64_t idleSeconds) = 0;

protected:
    AccountStore() = default;

    // Begins a transaction; false (logged) when it could not.
    virtual bool Begin() = 0;
    // Commits the open transaction; false (logged) when it could not (it is then still open).
    virtual bool CommitTransaction() = 0;
    // Rolls the open transaction back.
    virtual void Rollback() = 0;
};

}  // namespace services
