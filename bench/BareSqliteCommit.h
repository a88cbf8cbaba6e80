#pragma once

#include "bench/ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zeph_bench {

// SQLite with nothing around it: the yardstick that the store's own saves are measured against.
class BareSqliteCommit {
public:
    // Times one INSERT OR REPLACE commit of `value` per iteration into a fresh file configured
    // like the store's (WAL journal; `synchronous` 1 is NORMAL, 2 FULL) and reports the bytes.
    static void Run(benchmark::State& state, std::string_view value, int synchronous) {
        const ScratchFolder folder;
        const std::string file = (folder.Path() / "bare.db").string();
        const std::string setup =
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=" + std::to_string(synchronous) +
            "; CREATE TABLE t (key TEXT PRIMARY KEY, kind TEXT, value);";
        sqlite3* db = nullptr;
        sqlite3_stmt* insert = nullptr;
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
            sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO t VALUES ('Player_Zeph', 'text', ?1)",
                               -1, &insert, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
        } else {
            for (auto _ : state) {
                sqlite3_bind_text(insert, 1, value.data(), static_cast<int>(value.size()),
                                  SQLITE_STATIC);
                benchmark::DoNotOptimize(sqlite3_step(insert));
                sqlite3_reset(insert);
            }
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * value.size()));
        }
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
};

}  // namespace zeph_bench
