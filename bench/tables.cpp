// Table loading and tuning-value lookup: the cost of start-up's table load and of one Config::Get.
#include "config/Config.h"
#include "config/TableManager.h"
#include "config/tables/ConfigTbl.h"
#include "engine/resources/Resources.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Uses $ZEPH_ASSETS when set, else the assets folder of this source tree.
void UseAssets() {
    if (!std::getenv("ZEPH_ASSETS")) {
        engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                   "assets");
    }
}

void BM_LoadAllTables(benchmark::State& state) {
    UseAssets();
    for (auto _ : state) {
        zeph::TableManager::Init(false);
        benchmark::DoNotOptimize(zeph::TableManager::AllDics().size());
    }
    state.counters["tables"] = static_cast<double>(zeph::TableManager::AllDics().size());
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

// Reads the key of the last record, the longest scan of the key-value table.
void BM_ConfigGetLastKey(benchmark::State& state) {
    UseAssets();
    zeph::TableManager::Init(false);
    const zeph::ConfigTbl* table = zeph::TableManager::GetTable<zeph::ConfigTbl>();
    if (!table || table->list.empty()) {
        state.SkipWithError("no Config table");
        return;
    }
    const std::string key = table->list.back().key;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zeph::Config::Get<std::string>(key));
    }
    state.counters["keys"] = static_cast<double>(table->list.size());
}
BENCHMARK(BM_ConfigGetLastKey);

void BM_ConfigGetInt(benchmark::State& state) {
    UseAssets();
    zeph::TableManager::Init(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zeph::Config::Get<int>("MaxEnergy", 0));
    }
}
BENCHMARK(BM_ConfigGetInt);

}  // namespace
