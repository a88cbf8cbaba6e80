/*
 * Puts each test on known ground: SetUp freezes the clock at noon on 10 March 2026, fills small
 * tables and clears the log, and TearDown returns to the system clock. The clock and tables are
 * reached through static calls and outlive a store, while prefs, host and windows belong to the
 * fixture, so stores made in one test see each other's saved records.
 */
#include "PlayerFixture.h"

#include "config/TableManager.h"
#include "engine/json/Json.h"

namespace zeph {

void SetTuning(const TuningValues& values) {
    engine::Json rows = engine::Json::array();
    for (const auto& [key, value] : values) {
        rows.push_back({{"key", key}, {"value", value}, {"desc", ""}});
    }
    SetTable("Config", rows.dump());
}

void SetTable(std::string_view name, std::string_view json) {
    TableManager::RefreshTbl(name, json);
}

engine::Ticks At(int year, int month, int day, int hour, int minute, int second) {
    return *engine::Clock::FromLocal({year, month, day, hour, minute, second});
}

void PlayerFixture::SetUp() {
    engine::Clock::SetNow(At(2026, 3, 10, 12));
    SetTuning({{"CreateEnergyTime", "300"},
               {"MaxEnergy", "100"},
               {"LevelUpExp_1", "5"},
               {"LevelUpExp_3", "2"}});
    SetTable("LevelUp", R"([{"Level":1,"LevelUpExp":10},{"Level":2,"LevelUpExp":20},)"
                        R"({"Level":3,"LevelUpExp":30}])");
    SetTable("Level", "[]");
    SetTable("PigLevel", "[]");
    SetTable("SevenGoal", "[]");
    SetTable("SevenGoalWithDrawItem", "[]");
    SetTable("Task", "[]");
    // Cleared last, so that messages from loading the tables don't count in a test.
    log->Clear();
}

void PlayerFixture::TearDown() {
    engine::Clock::UseSystemClock();
}

std::unique_ptr<PlayerStore> PlayerFixture::MakeStore() {
    return std::make_unique<PlayerStore>(*prefs, &host, &windows);
}

std::unique_ptr<PlayerStore> PlayerFixture::OpenStore() {
    std::unique_ptr<PlayerStore> store = MakeStore();
    EXPECT_TRUE(store->Init(kTestSaveKey));
    return store;
}

}  // namespace zeph
