/*
 * Chooses the database behind an account store from its location and ties each transaction to a
 * scope. Open sends PostgreSQL addresses to the installed opener and everything else to SQLite, so
 * SetPostgresOpener has to run before the first such address is opened. A Transaction begins in
 * its constructor and rolls back in its destructor unless Commit succeeded.
 */
#include "services/AccountStore.h"

#include "services/SqliteAccountStore.h"

#include <atomic>

namespace services {

namespace {

// Opens PostgreSQL addresses; none until the PostgreSQL stores are installed.
std::atomic<AccountStore::PostgresOpener> g_postgres{nullptr};

}  // namespace

AccountStore::Transaction::Transaction(AccountStore& store) : _store(store), _open(store.Begin()) {}

AccountStore::Transaction::~Transaction() {
    // False also when Begin failed, so a transaction that never started is not rolled back.
    if (_open) {
        _store.Rollback();
    }
}

bool AccountStore::Transaction::Commit() {
    if (!_open || !_store.CommitTransaction()) {
        return false;  // still open when the commit failed: the destructor rolls it back
    }
    _open = false;
    return true;
}

bool AccountStore::IsPostgres(const std::filesystem::path& location) {
    const std::string text = location.string();
    return text.starts_with(kPostgresPrefix) || text.starts_with("postgres://");
}

std::unique_ptr<AccountStore> AccountStore::Open(const std::filesystem::path& location,
                                                 std::string& error) {
    if (IsPostgres(location)) {
        // Read once into a local, so the pointer tested is the one called.
        const PostgresOpener opener = g_postgres;
        if (!opener) {
            error = NoPostgresText(location);
            return nullptr;
        }
        return opener(location.string(), error);
    }
    return SqliteAccountStore::Open(location, error);
}

void AccountStore::SetPostgresOpener(PostgresOpener opener) {
    g_postgres = opener;
}

std::string AccountStore::NoPostgresText(const std::filesystem::path& location) {
    return "this program keeps no records in PostgreSQL (" + location.string() +
           "): zeph-services does";
}

}  // namespace services
