#pragma once

#include "AppOptions.h"
#include "AutoplayCounts.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zeph {

class PlayerData;

// The economy of an autoplay session: one row per game minute (battle level, top hero level,
// coins, cash in yuan, energy, advertisement coins, videos watched, windows opened, errors
// logged, levels lost, yuan cashed out), written as DIR/timeline.csv; the session's totals as
// DIR/summary.json; how fast it ran as DIR/performance.json. The timeline and the summary hold
// only what the session played, so two sessions of one seed write them byte for byte alike;
// wall time, speed and memory are kept apart in the performance file.
class AutoplayReport {
public:
    // One payment the services made to the player.
    struct CashOut {
        double minute = 0;       // game minutes into the session
        std::int64_t coins = 0;  // paid, in coins (ten-thousandths of a yuan)
    };
    // One game minute's figures.
    struct Row {
        int minute = 0;                 // game minutes played
        std::int32_t battleLevel = 0;   // current battle level
        std::int32_t topHeroLevel = 0;  // highest hero level
        std::int64_t coins = 0;         // coins
        std::int32_t energy = 0;        // energy
        std::int32_t adCoins = 0;       // advertisement coins
        std::int32_t videos = 0;        // rewarded videos watched in total
        int windows = 0;                // windows opened so far
        std::uint64_t errors = 0;       // messages logged at error level so far
        int levelsLost = 0;             // battle levels lost so far
        std::int64_t cashedOut = 0;     // coins cashed out so far
    };
    // How fast the session ran.
    struct Speed {
        double gameSeconds = 0;  // game time played
        double wallSeconds = 0;  // wall time it took
        double cpuSeconds = 0;   // processor time it took (user and system, every thread)
        long peakRssKiB = 0;     // peak resident memory of the process
        int stalls = 0;          // requests the clock stopped waiting for
    };

    // Starts counting errors from now.
    AutoplayReport();

    // Records the figures at the end of a game minute (the player's all zero without a record)
    // with the payments made so far.
    void Sample(int minute, const PlayerData* player, const AutoplayCounts& counts,
                const std::vector<CashOut>& cashOuts);
    // Errors logged since the report started.
    std::uint64_t Errors() const;
    // The rows so far.
    const std::vector<Row>& Rows() const { return _rows; }
    // Writes DIR/timeline.csv, DIR/summary.json and DIR/performance.json (the folder is made);
    // false with the reason when it cannot.
    bool Write(const std::filesystem::path& folder, const AppOptions& options,
               const PlayerData* player, const AutoplayCounts& counts,
               const std::vector<CashOut>& cashOuts, const Speed& speed, std::string& error) const;
    // The timeline as CSV text.
    std::string Timeline() const;
    // The summary as JSON text: the session's options, totals, the cash-outs and a digest of
    // the final player record.
    std::string Summary(const AppOptions& options, const PlayerData* player,
                        const AutoplayCounts& counts, const std::vector<CashOut>& cashOuts) const;
    // The speed as JSON text.
    static std::string Performance(const Speed& speed);

private:
    std::uint64_t _errorsBefore = 0;  // errors logged before the session
    std::vector<Row> _rows;           // one per game minute
};

}  // namespace zeph
