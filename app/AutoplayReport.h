#pragma once

#include "AutoplayCounts.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zeph {

class PlayerData;

// The economy of an autoplay session: one row per game minute (battle level, top hero level,
// coins, cash in yuan, energy, advertisement coins, videos watched, windows opened, errors
// logged), written as DIR/timeline.csv, and the session's totals and speed as DIR/summary.json.
class AutoplayReport {
public:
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
    };
    // How fast the session ran.
    struct Speed {
        double gameSeconds = 0;  // game time played
        double wallSeconds = 0;  // wall time it took
        long peakRssKiB = 0;     // peak resident memory of the process
        int stalls = 0;          // requests the clock stopped waiting for
    };

    // Starts counting errors from now.
    AutoplayReport();

    // Records the figures at the end of a game minute (all zero without a player record).
    void Sample(int minute, const PlayerData* player, const AutoplayCounts& counts);
    // Errors logged since the report started.
    std::uint64_t Errors() const;
    // The rows so far.
    const std::vector<Row>& Rows() const { return _rows; }
    // Writes DIR/timeline.csv and DIR/summary.json (the folder is made); false with the reason
    // when it cannot.
    bool Write(const std::filesystem::path& folder, unsigned seed, const PlayerData* player,
               const AutoplayCounts& counts, const Speed& speed, std::string& error) const;
    // The summary as JSON text.
    std::string Summary(unsigned seed, const PlayerData* player, const AutoplayCounts& counts,
                        const Speed& speed) const;

private:
    std::uint64_t _errorsBefore = 0;  // errors logged before the session
    std::vector<Row> _rows;           // one per game minute
};

}  // namespace zeph
