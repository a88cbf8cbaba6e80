#include "config/Config.h"
#include "config/TableManager.h"
#include "config/tables/HeroTbl.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

// The shipped tables load with the game's table types and without a single error.
TEST(GameTablesTest, ShippedTablesLoadCleanly) {
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    engine::LogCapture log;
    TableManager::Init(false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const HeroTbl* heroes = TableManager::GetTable<HeroTbl>();
    ASSERT_NE(heroes, nullptr);
    ASSERT_FALSE(heroes->list.empty());
    const HeroConfig* first = TableManager::GetConfig<HeroTbl>(heroes->list.front().Level);
    EXPECT_EQ(first, &heroes->list.front());
    EXPECT_GT(Config::Get<int>("MaxEnergy"), 0);
}

}  // namespace
}  // namespace zeph
