// The game's in-process services keep their records in SQLite files: the game does not carry the
// PostgreSQL stores (they are zeph-services' own library), so a PostgreSQL address is refused with
// the reason instead of being taken for a file name.
#include "services/AccountStore.h"
#include "services/RealNameStore.h"

#include <gtest/gtest.h>

#include <string>

namespace zeph {
namespace {

TEST(GameServicesStores, APostgresAddressIsRefusedWithTheReason) {
    for (const std::string address : {"postgresql://zeph@db/zeph", "postgres://db/zeph"}) {
        std::string accountsError;
        std::string recordsError;
        EXPECT_EQ(services::AccountStore::Open(address, accountsError), nullptr) << address;
        EXPECT_EQ(services::RealNameStore::Open(address, recordsError), nullptr) << address;
        for (const std::string& error : {accountsError, recordsError}) {
            EXPECT_NE(error.find("no records in PostgreSQL"), std::string::npos) << error;
            EXPECT_NE(error.find(address), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace zeph
