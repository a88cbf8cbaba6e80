// Cost of one save: Prefs::SetString of a 20 KB text against a bare SQLite INSERT OR REPLACE
// commit of the same bytes on an equally configured file (WAL; synchronous NORMAL or FULL).
#include "bench/BareSqliteCommit.h"
#include "bench/ScratchFolder.h"
#include "engine/storage/Prefs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

const std::string kSave(20 * 1024, 's');

void PrefsSetString(benchmark::State& state) {
    const zeph_bench::ScratchFolder folder;
    auto prefs = engine::Prefs::Open(folder.Path() / "prefs.db");
    if (!prefs) {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs->SetString("Player_Zeph", kSave));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSave.size()));
}
BENCHMARK(PrefsSetString);

// Argument: the synchronous level (1 NORMAL, 2 FULL).
void BareSqliteCommit(benchmark::State& state) {
    zeph_bench::BareSqliteCommit::Run(state, kSave, static_cast<int>(state.range(0)));
}
BENCHMARK(BareSqliteCommit)->Arg(1)->Arg(2);

}  // namespace
