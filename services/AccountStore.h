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

struct sqlite3;

namespace services {

// The game server's accounts and its ledger of payments in one SQLite file (or in memory): a row
// per player and a row per payment, at most one payment per player and withdrawal id. Every
// statement binds its values as parameters. Accounts an earlier version of the server kept as
// JSON texts in the file's key-value table ("account:" + player id) move into the account rows
// when the file is opened, and the withdrawal ids they list as paid into the ledger (as payments
// of unrecorded amount and time, charged nothing, as that version paid them). A WeChat open id
// and a WeChat user id each belong to one account at most (unique indexes of the file). Beside
// the ledger it keeps the evidence payments rest on: the player's active days with the videos
// counted on each, and per daily-benefit target the videos counted towards it since its last
// payment. The file carries a schema version (SQLite's user_version); a file of an earlier
// version is brought up to date when opened. Not safe for
// concurrent use: the game server serialises its calls; another process on the same file waits
// for a transaction of this one to end.
class AccountStore {
public:
    // Prefix of the keys under which an earlier version kept accounts, followed by the player id.
    static constexpr std::string_view kLegacyKeyPrefix = "account:";
    // The schema version this store writes.
    static constexpr int kSchemaVersion = 1;

    // The outcome of binding a WeChat identity.
    enum class Binding {
        Bound,   // the account holds the identity now
        Taken,   // another account holds the open id or the user id
        Failed,  // the file could not be written (logged)
    };

    // Everything written while it is open is stored together when it commits, and not at all
    // when it goes away uncommitted. Other writers of the file wait until it ends.
    class Transaction {
    public:
        // Begins a transaction on the store; Began() tells whether it could.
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
        sqlite3* _db;        // the store's database
        bool _open = false;  // begun and not yet ended
    };

    // The store in `file`, created when missing; "" keeps everything in memory. nullptr and the
    // reason when the file cannot be opened or prepared.
    static std::unique_ptr<AccountStore> Open(const std::filesystem::path& file,
                                              std::string& error);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // Reads the account of a player into `account` (nullopt when there is none); false (logged)
    // when it cannot be read, so that an account is never taken for missing and written over.
    bool Find(const std::string& playerId, std::optional<ServerAccount>& account) const;
    // Writes a player's account, replacing the one there; false (logged) when it could not, also
    // when its WeChat identity belongs to another account.
    bool Save(const ServerAccount& account);
    // Binds a WeChat identity to a player's stored account; the file refuses an identity another
    // account holds.
    Binding BindWeChat(const std::string& playerId, const std::string& openId,
                       const std::string& userId);

    // The payment of a player's withdrawal id, or nullopt.
    std::optional<Payment> FindPayment(const std::string& playerId,
                                       const std::string& withdrawId) const;
    // Every payment of a player, oldest first.
    std::vector<Payment> Payments(const std::string& playerId) const;
    // How many payments of each row of `table` a player's ledger holds, by row id.
    std::map<std::int32_t, std::int32_t> PaidCounts(const std::string& playerId,
                                                    zeph::WithdrawTable table) const;
    // Adds a payment to the ledger; false (logged) when it could not, also when the player's
    // withdrawal id is paid already.
    bool AddPayment(const Payment& payment);

    // The advertisement coins a player earned on a day ("yyyy-MM-dd"; 0 when none is stored);
    // nullopt (logged) when they cannot be read.
    std::optional<std::int32_t> AdCoinsOn(const std::string& playerId,
                                          const std::string& day) const;
    // Records the advertisement coins a player earned on a day; false (logged) when it could not.
    bool SetAdCoinsOn(const std::string& playerId, const std::string& day, std::int32_t coins);

    // Records that a player was active on a day; false (logged) when it could not.
    bool MarkActive(const std::string& playerId, const std::string& day);
    // Counts a video of a player on a day (a daily-benefit video when `benefit`), marking the
    // day active; false (logged) when it could not.
    bool CountVideo(const std::string& playerId, const std::string& day, bool benefit);
    // The player's active days, oldest first; nullopt (logged) when they cannot be read. The
    // first is the day the server first saw the player.
    std::optional<std::vector<AccountDay>> Days(const std::string& playerId) const;
    // Counts one video towards each of `targets` (daily-benefit target ids); false (logged) when
    // it could not.
    bool CountBenefitVideo(const std::string& playerId, const std::vector<std::int32_t>& targets);
    // The videos counted towards each daily-benefit target since its last payment, by target id;
    // nullopt (logged) when they cannot be read.
    std::optional<std::map<std::int32_t, std::int32_t>> BenefitVideos(
        const std::string& playerId) const;
    // Starts a target's count again after its payment; false (logged) when it could not.
    bool ClearBenefitVideos(const std::string& playerId, std::int32_t target);

private:
    explicit AccountStore(sqlite3* db) : _db(db) {}

    // Brings a file of an earlier schema version up to kSchemaVersion; false and the reason
    // when it could not.
    bool Migrate(std::string& error);

    // Moves the accounts of the earlier key-value rows into the account rows and the ledger;
    // false and the reason when the file could not be read or written.
    bool MoveLegacyAccounts(std::string& error);

    sqlite3* _db;  // the open database
};

}  // namespace services
