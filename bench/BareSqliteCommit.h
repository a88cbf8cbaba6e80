#pragma once

#include "bench/ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zeph_bench {

// SQLite with nothing around it: the yardstick that the store's own saves are measured against.
// One INSERT OR REPLACE commit at a time into a fresh file configured like the store's (WAL
// journal; `synchronous` 1 is NORMAL, 2 FULL).
class BareSqliteCommit {
public:
    // Opens and sets up the file; Error() says why when that fails.
    explicit BareSqliteCommit(int synchronous) {
        const std::string file = (_folder.Path() / "bare.db").string();
        const std::string setup =
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=" + std::to_string(synchronous) +
            "; CREATE TABLE t (key TEXT PRIMARY KEY, kind TEXT, value);";
        if (sqlite3_open(file.c_str(), &_db) != SQLITE_OK ||
            sqlite3_exec(_db, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO t VALUES ('Player_Zeph', 'text', ?1)",
                               -1, &_insert, nullptr) != SQLITE_OK) {
            _error = sqlite3_errmsg(_db);
        }
    }
    ~BareSqliteCommit() {
        sqlite3_finalize(_insert);
        sqlite3_close(_db);
    }
    BareSqliteCommit(const BareSqliteCommit&) = delete;
    BareSqliteCommit& operator=(const BareSqliteCommit&) = delete;

    // Why the file could not be set up; empty when it is ready.
    const std::string& Error() const { return _error; }

    // Stores `value` in one commit.
    void Commit(std::string_view value) {
        sqlite3_bind_text(_insert, 1, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        benchmark::DoNotOptimize(sqlite3_step(_insert));
        sqlite3_reset(_insert);
    }

    // Times one commit of `value` per iteration and reports the bytes.
    static void Run(benchmark::State& state, std::string_view value, int synchronous) {
        BareSqliteCommit bare(synchronous);
        if (!bare.Error().empty()) {
            state.SkipWithError(bare.Error().c_str());
            return;
        }
        for (auto _ : state) {
            bare.Commit(value);
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * value.size()));
    }

private:
    const ScratchFolder _folder;      // holds the file, removed afterwards
    sqlite3* _db = nullptr;           // the open file
    sqlite3_stmt* _insert = nullptr;  // the prepared INSERT OR REPLACE
    std::string _error;               // why setting up failed
};

}  // namespace zeph_bench
