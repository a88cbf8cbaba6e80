// Lookups by id through the index built when a table is read: every record is found, the first
// of a repeated id wins and a missing id finds nothing, exactly as a walk over the records did.
#include "config/TableManager.h"
#include "config/tables/ConfigTbl.h"
#include "config/tables/HeroTbl.h"
#include "config/tables/TaskTbl.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zeph {
namespace {

// The first record of `list` whose field equals `key`, by a walk from the front.
template <class T, class Key>
const T* Walked(const std::vector<T>& list, Key T::*field, const Key& key) {
    for (const T& record : list) {
        if (record.*field == key) {
            return &record;
        }
    }
    return nullptr;
}

// A table read from a JSON array text.
template <class TTable>
TTable Read(const char* text) {
    TTable table;
    table.ReadList(engine::Json::parse(text));
    return table;
}

// Compares every lookup the index answers with the walk: each key of the table, and `missing`.
template <class TTable, class Key>
void ExpectLookupsAsWalked(const TTable& table, Key TTable::Record::*field, const Key& missing,
                           const char* what) {
    for (const auto& record : table.list) {
        const Key& key = record.*field;
        EXPECT_EQ(table.GetConfig(key), Walked(table.list, field, key)) << what;
    }
    EXPECT_EQ(table.GetConfig(missing), nullptr) << what;
}

}  // namespace

TEST(RecordIndex, ReadTablesFindEveryRecordTheFirstOfARepeatedIdAndNothingForAMissingOne) {
    const TaskTbl tasks = Read<TaskTbl>(R"([{"taskId":"t1","needCount":1},
        {"taskId":"t2","needCount":2},{"taskId":"t1","needCount":3},{"taskId":"","needCount":4}])");
    const ConfigTbl config = Read<ConfigTbl>(
        R"([{"key":"a","value":"1"},{"key":"b","value":"2"},{"key":"a","value":"3"}])");
    const HeroTbl heroes = Read<HeroTbl>(R"([{"Level":1},{"Level":2},{"Level":2},{"Level":-5}])");

    ExpectLookupsAsWalked(tasks, &TaskConfig::taskId, std::string("t9"), "tasks");
    ExpectLookupsAsWalked(config, &ConfigConfig::key, std::string("A"), "config");
    ExpectLookupsAsWalked(heroes, &HeroConfig::Level, 3, "heroes");
    EXPECT_EQ(tasks.GetConfig(std::string("t1"))->needCount, 1);
    EXPECT_EQ(config.GetConfig(std::string("a"))->value, "1");
    EXPECT_EQ(heroes.GetConfig(2), &heroes.list[1]);
}

TEST(RecordIndex, RecordsReplacedOrCopiedAfterReadingAreStillFound) {
    struct Case {
        const char* what;
        std::function<TaskTbl()> make;
        const char* id;
        int needCount;  // of the record found; 0: none
    };
    const char* text = R"([{"taskId":"t1","needCount":1},{"taskId":"t2","needCount":2}])";
    const std::vector<Case> cases = {
        {"read", [&] { return Read<TaskTbl>(text); }, "t2", 2},
        {"copied",
         [&] {
             const TaskTbl read = Read<TaskTbl>(text);
             TaskTbl copy = read;
             return copy;
         },
         "t2", 2},
        {"list replaced",
         [&] {
             TaskTbl table = Read<TaskTbl>(text);
             table.list = {{.taskId = "t7", .needCount = 7}, {.taskId = "t1", .needCount = 8}};
             return table;
         },
         "t1", 8},
        {"list of the same length replaced, new id",
         [&] {
             TaskTbl table = Read<TaskTbl>(text);
             table.list = {{.taskId = "t7", .needCount = 7}, {.taskId = "t8", .needCount = 8}};
             return table;
         },
         "t8", 8},
        {"list replaced, old id",
         [&] {
             TaskTbl table = Read<TaskTbl>(text);
             table.list = {{.taskId = "t7", .needCount = 7}};
             return table;
         },
         "t2", 0},
        {"built in code",
         [] {
             TaskTbl table;
             table.list = {{.taskId = "t3", .needCount = 3}};
             return table;
         },
         "t3", 3},
    };
    for (const Case& c : cases) {
        const TaskTbl table = c.make();
        const TaskConfig* found = table.GetConfig(std::string(c.id));
        EXPECT_EQ(found ? found->needCount : 0, c.needCount) << c.what;
        if (found) {
            EXPECT_GE(found, table.list.data()) << c.what << ": a record of this table";
            EXPECT_LT(found, table.list.data() + table.list.size()) << c.what;
        }
    }
}

// The manager's lookups by id log a missing id as they always did, and a refreshed table is
// looked up in its new records.
TEST(RecordIndex, ManagerLookupsLogAMissingIdAndFollowARefresh) {
    zeph_test::TempAssets assets;
    assets.Write("Config/Task.json", R"([{"taskId":"t1","needCount":1}])");
    assets.Write("Config/Hero.json", R"([{"Level":1}])");
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    TableRegistry types;
    types.Add<TaskTbl>();
    types.Add<HeroTbl>();
    TableManager::Init(false, types);
    engine::LogCapture log;

    ASSERT_NE(TableManager::GetConfig<TaskTbl>(std::string("t1")), nullptr);
    ASSERT_NE(TableManager::GetConfig<HeroTbl>(1), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(TableManager::GetConfig<TaskTbl>(std::string("t2")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有找到id为t2的TaskConfig数据"));
    EXPECT_EQ(TableManager::GetConfig<HeroTbl>(7), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有找到id为7的HeroConfig数据"));

    TableManager::RefreshTbl("Task", R"([{"taskId":"t2","needCount":5}])");
    const TaskConfig* refreshed = TableManager::GetConfig<TaskTbl>(std::string("t2"));
    ASSERT_NE(refreshed, nullptr);
    EXPECT_EQ(refreshed->needCount, 5);
    EXPECT_EQ(TableManager::GetTable<TaskTbl>()->list.data(), refreshed);

    const TableRegistry none;
    TableManager::Init(false, none);
    EXPECT_EQ(TableManager::GetTable<TaskTbl>(), nullptr) << "gone with the tables it was in";
}

}  // namespace zeph
