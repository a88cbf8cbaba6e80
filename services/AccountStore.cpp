#include "services/AccountStore.h"

#include "services/PostgresAccountStore.h"
#include "services/SqliteAccountStore.h"

namespace services {

AccountStore::Transaction::Transaction(AccountStore& store) : _store(store), _open(store.Begin()) {}

AccountStore::Transaction::~Transaction() {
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
        return PostgresAccountStore::Open(location.string(), error);
    }
    return SqliteAccountStore::Open(location, error);
}

}  // namespace services
