// Opening an SQLite file runs its schema in one transaction: a schema that fails part-way
// leaves the file without any of its tables, and a whole one is there on the next open.
#include "services/SqlStatement.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace services {
namespace {

// The number of tables in the file `name`.
int TableCount(const std::string& name) {
    std::string reason;
    sqlite3* db = SqlStatement::OpenDatabase(name, "SELECT 1", reason);
    EXPECT_NE(db, nullptr) << reason;
    int count = -1;
    {
        SqlStatement tables(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'", {});
        if (tables.Step() == SQLITE_ROW) {
            count = static_cast<int>(tables.Int(0));
        }
    }
    sqlite3_close(db);
    return count;
}

TEST(SqliteSchema, ASchemaThatFailsPartWayLeavesNoTable) {
    const zeph_test::TempFolder folder;
    const std::string name = (folder.Path() / "records.db").string();
    std::string reason;
    EXPECT_EQ(
        SqlStatement::OpenDatabase(
            name, "CREATE TABLE first (x INTEGER); CREATE TABLE second (x NOT A TYPE(", reason),
        nullptr);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(TableCount(name), 0) << "the first table was rolled back with the failing one";
    sqlite3* db = SqlStatement::OpenDatabase(
        name, "CREATE TABLE first (x INTEGER); CREATE TABLE second (y TEXT)", reason);
    ASSERT_NE(db, nullptr) << reason;
    EXPECT_EQ(sqlite3_get_autocommit(db), 1) << "no transaction is left open";
    sqlite3_close(db);
    EXPECT_EQ(TableCount(name), 2);
}

}  // namespace
}  // namespace services
