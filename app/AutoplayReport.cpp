/*
 * Collects one row of figures per game minute in memory and turns them into a CSV timeline and a
 * JSON summary at the end. Sample copies the player's values and the running counts, so later
 * changes to either leave earlier rows as they were. Errors are measured against a baseline taken
 * at construction, which is why the report has to be created before the session starts. Write is
 * the only step that touches the disk.
 */
#include "AutoplayReport.h"

#include "core/Utils.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "player/PlayerData.h"

#include <fstream>
#include <system_error>

namespace zeph {

namespace {

// Writes a whole text file; false when it cannot.
bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // stream state tested next; a file that could not be opened fails the same test.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

AutoplayReport::AutoplayReport() : _errorsBefore(engine::Log::Count(engine::LogLevel::Error)) {}

std::uint64_t AutoplayReport::Errors() const {
    // With 3 errors logged before the report was made and 5 now, this gives 2.
    return engine::Log::Count(engine::LogLevel::Error) - _errorsBefore;
}

void AutoplayReport::Sample(int minute, const PlayerData* player, const AutoplayCounts& counts) {
    Row row;
    row.minute = minute;
    // Without a player record the row keeps its zero defaults, but windows and errors are still
    // filled in, so the minute is not missing from the timeline.
    if (player) {
        row.battleLevel = player->GameLevel;
        row.topHeroLevel = player->Level;
        row.coins = player->Money;
        row.energy = player->Energy;
        row.adCoins = player->AdCoin;
        row.videos = player->TotalADCount;
    }
    row.windows = counts.windowsOpened;
    // A running total, not the errors of this minute alone; subtract the previous row to get
    // those.
    row.errors = Errors();
    _rows.push_back(row);
}

std::string AutoplayReport::Summary(unsigned seed, const PlayerData* player,
                                    const AutoplayCounts& counts, const Speed& speed) const {
    engine::Json summary;
    // Counts sampled minutes: a session that quits after 2.5 minutes has 2 here, while gameSeconds
    // shows 150.
    summary["minutes"] = _rows.size();
    summary["seed"] = seed;
    summary["gameSeconds"] = speed.gameSeconds;
    summary["wallSeconds"] = speed.wallSeconds;
    // The guard avoids a division by zero when no wall time was measured.
    summary["speed"] = speed.wallSeconds > 0 ? speed.gameSeconds / speed.wallSeconds : 0.0;
    summary["peakRssKiB"] = speed.peakRssKiB;
    summary["stalledRequests"] = speed.stalls;
    // Stays at -1 when the tutorial did not end during the session.
    summary["tutorialSeconds"] = counts.tutorialSeconds;
    summary["battleLevel"] = player ? player->GameLevel : 0;
    summary["topBattleLevel"] = player ? player->TopGameLevel : 0;
    summary["topHeroLevel"] = player ? player->Level : 0;
    summary["coins"] = player ? player->Money : 0;
    summary["cashYuan"] = Utils::RmbFromCoins(player ? player->Money : 0);
    summary["energy"] = player ? player->Energy : 0;
    summary["adCoins"] = player ? player->AdCoin : 0;
    summary["videos"] = player ? player->TotalADCount : 0;
    summary["merges"] = counts.merges;
    summary["buys"] = counts.buys;
    summary["sells"] = counts.sells;
    summary["prizes"] = counts.prizes;
    summary["activityVisits"] = counts.activityVisits;
    summary["windowsOpened"] = counts.windowsOpened;
    summary["windowsSeen"] = counts.windowsSeen;
    summary["errors"] = Errors();
    return summary.dump(2) + "\n";
}

bool AutoplayReport::Write(const std::filesystem::path& folder, unsigned seed,
                           const PlayerData* player, const AutoplayCounts& counts,
                           const Speed& speed, std::string& error) const {
    std::error_code made;
    // This overload reports failure through the error code instead of throwing, and a folder that
    // already exists is not an error.
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = "cannot create " + folder.string() + ": " + made.message();
        return false;
    }
    std::string csv =
        "minute,battle_level,top_hero_level,coins,cash_yuan,energy,ad_coins,videos,windows,"
        "errors\n";
    // The values must stay in the order of the header line above, since nothing else ties a column
    // to its name.
    for (const Row& row : _rows) {
        csv += std::to_string(row.minute) + ',' + std::to_string(row.battleLevel) + ',' +
               std::to_string(row.topHeroLevel) + ',' + std::to_string(row.coins) + ',' +
               Utils::RmbFromCoins(row.coins) + ',' + std::to_string(row.energy) + ',' +
               std::to_string(row.adCoins) + ',' + std::to_string(row.videos) + ',' +
               std::to_string(row.windows) + ',' + std::to_string(row.errors) + '\n';
    }
    // The timeline goes first, and the summary is not tried if that fails; if only the summary
    // fails, the timeline stays on disk.
    if (!WriteFile(folder / "timeline.csv", csv) ||
        !WriteFile(folder / "summary.json", Summary(seed, player, counts, speed))) {
        error = "cannot write the report into " + folder.string();
        return false;
    }
    return true;
}

}  // namespace zeph
