#include "services/PostgresStores.h"

#include "services/PostgresAccountStore.h"
#include "services/PostgresRealNameStore.h"

namespace services {

void PostgresStores::Install() {
    AccountStore::SetPostgresOpener(
        [](const std::string& address, std::string& error) -> std::unique_ptr<AccountStore> {
            return PostgresAccountStore::Open(address, error);
        });
    RealNameStore::SetPostgresOpener(
        [](const std::string& address, std::string& error) -> std::unique_ptr<RealNameStore> {
            return PostgresRealNameStore::Open(address, error);
        });
}

}  // namespace services
