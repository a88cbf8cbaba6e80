// Cost of one save: Prefs::SetString of a 20 KB text against a bare SQLite INSERT OR REPLACE
// commit of the same bytes on an equally configured file (WAL; synchronous NORMAL or FULL).
#include "engine/storage/Prefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string kSave(20 * 1024, 's');

// A fresh folder for one benchmark run, removed afterwards.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zeph-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

void PrefsSetString(benchmark::State& state) {
    ScratchFolder folder;
    auto prefs = engine::Prefs::Open(folder.path / "prefs.db");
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
    ScratchFolder folder;
    sqlite3* db = nullptr;
    const std::string file = (folder.path / "bare.db").string();
    const std::string pragmas =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=" + std::to_string(state.range(0)) +
        "; CREATE TABLE t (key TEXT PRIMARY KEY, kind TEXT, value);";
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO t VALUES ('Player_Zeph', 'text', ?1)", -1,
                           &insert, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
    } else {
        for (auto _ : state) {
            sqlite3_bind_text(insert, 1, kSave.data(), static_cast<int>(kSave.size()),
                              SQLITE_STATIC);
            benchmark::DoNotOptimize(sqlite3_step(insert));
            sqlite3_reset(insert);
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSave.size()));
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BareSqliteCommit)->Arg(1)->Arg(2);

}  // namespace
