// Saving and loading a full player record (every list filled as after weeks of play), against a
// bare SQLite commit of the same stored bytes on an equally configured file (WAL, synchronous
// NORMAL). Argument: entries of the money log (3 000 is about three weeks of steady play; 10 000
// a long-time player). SaveAgainstBareCommit runs both sides in turn in one loop and reports the
// ratios of their medians, which a loaded machine skews far less than separate runs.
#include "bench/BareSqliteCommit.h"
#include "bench/ScratchFolder.h"
#include "config/TableManager.h"
#include "engine/json/JsonWriter.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "player/PlayerDataRecords.h"
#include "player/PlayerFactory.h"
#include "player/PlayerStore.h"
#include "player/SaveCodec.h"
#include "player/SaveStore.h"
#include "tests/support/TestSaveKey.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zeph;

using zeph_test::kTestSaveKey;

// The record of a player after weeks of play with `moneyLog` logged money changes.
PlayerData FullRecord(int moneyLog) {
    PlayerData player = PlayerFactory::CreatePlayerData(nullptr);
    player.IsNewPlayer = false;
    player.Money = 1'234'567;
    for (int i = 0; i < moneyLog; ++i) {
        player.RedRecordList.push_back({"2026-03-10", static_cast<float>(100 + i % 400), 6});
    }
    for (int cell = 0; cell < 17; ++cell) {
        player.ItemDatas.push_back({cell, {cell, ItemType::Item, 20 + cell, 0}});
    }
    for (int day = 1; day <= 7; ++day) {
        for (int type = 1; type <= 5; ++type) {
            player.SevenGoalDatas->Goals.push_back({day, type, 10, 20, 1});
        }
        player.SignData->SignTimeList.push_back("2026-03-0" + std::to_string(day));
    }
    for (int id = 1; id <= 6; ++id) {
        player.SevenGoalDatas->WithDraws.push_back({id, 0});
        player.WithDrawVideoDataList.push_back({id, 0.5F, false, 2});
        player.WinPhoneData->DrawCountList.push_back({id, 3});
        player.WithDrawData->WithDrawList.push_back({id, 1});
    }
    for (int task = 0; task < 40; ++task) {
        player.TaskData->Tasks.push_back({"task_" + std::to_string(task), task, task % 2 == 0});
    }
    for (int entry = 0; entry < 50; ++entry) {
        player.WithDrawData->WithDrawRecordList.push_back({"2026-03-09", -0.3F, 10});
    }
    for (int item = 1; item <= 12; ++item) {
        player.TechData->Datas.push_back({item, 1, 2, 1773144000.5});
    }
    for (int level = 1; level <= 30; ++level) {
        player.LevelUpRewardData->RewardRecords.push_back(level);
    }
    player.BossRedPocketList = {120, 300, 450};
    player.SignData->OnlineRewardGet = {5, 10, 30};
    return player;
}

// The tuning values that loading reads.
void SetTuning() {
    TableManager::RefreshTbl(
        "Config",
        R"([{"key":"CreateEnergyTime","value":"300"},{"key":"MaxEnergy","value":"100"}])");
}

// A player store on a preference file in a scratch folder, holding the full record of the
// benchmark's argument.
struct FileStore {
    zeph_bench::ScratchFolder folder;      // holds the preference file
    std::unique_ptr<engine::Prefs> prefs;  // the file's store
    std::unique_ptr<PlayerStore> store;    // the player store over it

    // Opens both stores and fills the record; false (the benchmark skipped with the reason)
    // when one cannot be opened.
    bool Open(benchmark::State& state) {
        prefs = engine::Prefs::Open(folder.Path() / "prefs.db");
        if (!prefs) {
            state.SkipWithError("cannot open the preference store");
            return false;
        }
        store = std::make_unique<PlayerStore>(*prefs, nullptr, nullptr);
        if (!store->Init(kTestSaveKey)) {
            state.SkipWithError("cannot open the player store");
            return false;
        }
        store->Player() = FullRecord(static_cast<int>(state.range(0)));
        return true;
    }
};

void SavePlayerRecord(benchmark::State& state) {
    engine::LogCapture quiet;
    SetTuning();
    FileStore file;
    if (!file.Open(state)) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.store->SavePlayerData());
    }
    state.counters["stored_bytes"] =
        static_cast<double>(file.prefs->GetString(PlayerStore::kPlayerKey)->size());
}
BENCHMARK(SavePlayerRecord)->Arg(3000)->Arg(10000)->Repetitions(9)->ReportAggregatesOnly(true);

void LoadPlayerRecord(benchmark::State& state) {
    engine::LogCapture quiet;
    SetTuning();
    auto prefs = engine::Prefs::InMemory();
    SaveStore store(*prefs, *SaveCodec::Create(kTestSaveKey));
    std::string error;
    if (!store.Save(PlayerStore::kPlayerKey, FullRecord(static_cast<int>(state.range(0))), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Load<PlayerData>(PlayerStore::kPlayerKey));
    }
}
BENCHMARK(LoadPlayerRecord)->Arg(3000)->Arg(10000)->Repetitions(9)->ReportAggregatesOnly(true);

// The commit alone: the stored text of the same record written by SQLite with nothing around it
// (synchronous NORMAL, as the store).
void BareSqliteCommit(benchmark::State& state) {
    const std::string stored =
        *SaveCodec::Create(kTestSaveKey)
             ->Encrypt(engine::RecordToText(FullRecord(static_cast<int>(state.range(0)))));
    zeph_bench::BareSqliteCommit::Run(state, stored, 1);
}
BENCHMARK(BareSqliteCommit)->Arg(3000)->Arg(10000)->Repetitions(9)->ReportAggregatesOnly(true);

// Wall and CPU time of one call, in microseconds.
struct Cost {
    double wall = 0;  // elapsed
    double cpu = 0;   // this thread's processor time

    template <class F>
    static Cost Of(F&& call) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpu();
        call();
        return {
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart)
                .count(),
            ThreadCpu() - cpuStart};
    }
    static double ThreadCpu() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
    }
};

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// One save and one bare commit of its stored text per iteration, their order swapped every
// iteration; counters: the medians of each side and their ratios (save over bare). Arguments:
// the money log's entries, and whether the record changes before each save as in play (a gain
// logged) or not at all (only the save's time, which every save writes).
void SaveAgainstBareCommit(benchmark::State& state) {
    engine::LogCapture quiet;
    SetTuning();
    FileStore file;
    if (!file.Open(state)) {
        return;
    }
    zeph_bench::BareSqliteCommit bare(1);
    if (!bare.Error().empty()) {
        state.SkipWithError("cannot open the bare commit's file");
        return;
    }
    PlayerStore& store = *file.store;
    store.SavePlayerData();
    std::string stored = *file.prefs->GetString(PlayerStore::kPlayerKey);
    const bool playing = state.range(1) != 0;
    std::vector<double> saveWall, saveCpu, bareWall, bareCpu;
    bool saveFirst = true;
    for (auto _ : state) {
        if (playing) {
            // As after a gain in play: more coins and one more entry in the money log.
            state.PauseTiming();
            PlayerData& player = store.Player();
            player.Money += 37;
            player.RedRecordList.push_back({"2026-03-11", 37, 3});
            state.ResumeTiming();
        }
        Cost save;
        Cost commit;
        auto runSave = [&] { save = Cost::Of([&] { store.SavePlayerData(); }); };
        auto runBare = [&] { commit = Cost::Of([&] { bare.Commit(stored); }); };
        saveFirst ? (runSave(), runBare()) : (runBare(), runSave());
        saveFirst = !saveFirst;
        saveWall.push_back(save.wall);
        saveCpu.push_back(save.cpu);
        bareWall.push_back(commit.wall);
        bareCpu.push_back(commit.cpu);
        if (playing) {
            state.PauseTiming();
            stored = *file.prefs->GetString(PlayerStore::kPlayerKey);
            state.ResumeTiming();
        }
    }
    state.counters["save_wall_us"] = Median(saveWall);
    state.counters["bare_wall_us"] = Median(bareWall);
    state.counters["save_cpu_us"] = Median(saveCpu);
    state.counters["bare_cpu_us"] = Median(bareCpu);
    state.counters["wall_ratio"] = Median(saveWall) / Median(bareWall);
    state.counters["cpu_ratio"] = Median(saveCpu) / Median(bareCpu);
}
BENCHMARK(SaveAgainstBareCommit)
    ->ArgsProduct({{3000, 10000}, {0, 1}})
    ->ArgNames({"entries", "playing"})
    ->MinTime(2);

// The parts of a save before the commit.
void SerialiseRecord(benchmark::State& state) {
    const PlayerData player = FullRecord(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::JsonWriter::Write(player));
    }
}
BENCHMARK(SerialiseRecord)->Arg(3000)->Arg(10000);

void EncryptRecord(benchmark::State& state) {
    const std::string json =
        engine::JsonWriter::Write(FullRecord(static_cast<int>(state.range(0))));
    const SaveCodec codec = *SaveCodec::Create(kTestSaveKey);
    std::string stored;
    for (auto _ : state) {
        benchmark::DoNotOptimize(codec.Encrypt(json, stored));
    }
}
BENCHMARK(EncryptRecord)->Arg(3000)->Arg(10000);

}  // namespace
