/*
 * Collects the figures of one autoplay session and writes them as three files. The report is
 * created before play, Sample is called as each game minute ends, and Write comes last, building
 * its texts with Timeline, Summary and Performance. The rows and the error count at the start are
 * the only state; counts, payments and the player record are passed in with each call.
 * AutoplayDistribution looks columns and keys up by name and reads a missing one as zero or empty,
 * so a renamed one must change there too.
 */
#include "AutoplayReport.h"

#include "ReportFile.h"
#include "core/Utils.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "player/PlayerDataRecords.h"

#include <fstream>
#include <numeric>
#include <system_error>

namespace zeph {

namespace {

// Coins as a number of yuan.
double Yuan(std::int64_t coins) {
    // Both sides become double first, because whole-number division would drop the fraction: at
    // ten thousand coins to the yuan, 15000 coins give 1.5.
    return static_cast<double>(coins) / static_cast<double>(Utils::kCoinsPerYuan);
}

// The coins of every payment.
std::int64_t Total(const std::vector<AutoplayReport::CashOut>& cashOuts) {
    return std::accumulate(
        cashOuts.begin(), cashOuts.end(), std::int64_t{0},
        [](std::int64_t sum, const AutoplayReport::CashOut& paid) { return sum + paid.coins; });
}

}  // namespace

// The log keeps a running count, so its value now is what Errors subtracts later: 3 now and 5
// later means 2 errors in this session.
AutoplayReport::AutoplayReport() : _errorsBefore(engine::Log::Count(engine::LogLevel::Error)) {}

std::uint64_t AutoplayReport::Errors() const {
    return engine::Log::Count(engine::LogLevel::Error) - _errorsBefore;
}

void AutoplayReport::Sample(int minute, const PlayerData* player, const AutoplayCounts& counts,
                            const std::vector<CashOut>& cashOuts) {
    Row row;
    row.minute = minute;
    // Without a player record these fields keep Row's zeros, while counts and payments are still
    // recorded, so the minute keeps its row.
    if (player) {
        row.battleLevel = player->GameLevel;
        row.topHeroLevel = player->Level;
        row.coins = player->Money;
        row.energy = player->Energy;
        row.adCoins = player->AdCoin;
        row.videos = player->TotalADCount;
    }
    row.windows = counts.windowsOpened;
    row.errors = Errors();
    row.levelsLost = counts.levelsLost;
    // The sum is taken afresh for each row, so the caller must pass all payments so far, not just
    // the new ones.
    row.cashedOut = Total(cashOuts);
    _rows.push_back(row);
}

std::string AutoplayReport::Timeline() const {
    std::string csv =
        "minute,battle_level,top_hero_level,coins,cash_yuan,energy,ad_coins,videos,windows,"
        "errors,levels_lost,cashed_out_yuan\n";
    for (const Row& row : _rows) {
        csv += std::to_string(row.minute) + ',' + std::to_string(row.battleLevel) + ',' +
               std::to_string(row.topHeroLevel) + ',' + std::to_string(row.coins) + ',' +
               Utils::RmbFromCoins(row.coins) + ',' + std::to_string(row.energy) + ',' +
               std::to_string(row.adCoins) + ',' + std::to_string(row.videos) + ',' +
               std::to_string(row.windows) + ',' + std::to_string(row.errors) + ',' +
               std::to_string(row.levelsLost) + ',' + Utils::RmbFromCoins(row.cashedOut) + '\n';
    }
    return csv;
}

std::string AutoplayReport::Summary(const AppOptions& options, const PlayerData* player,
                                    const AutoplayCounts& counts,
                                    const std::vector<CashOut>& cashOuts) const {
    const std::int32_t videos = player ? player->TotalADCount : 0;
    const std::int64_t cashedOut = Total(cashOuts);
    engine::Json summary;
    // Counts samples, not time, so Sample must run exactly once per game minute:
    // AutoplayDistribution divides by this figure for its hourly rates.
    summary["minutes"] = _rows.size();
    summary["seed"] = options.seed;
    summary["player"] = PlayerKindName(options.player);
    summary["startDate"] = options.startDate;
    summary["tutorialSeconds"] = counts.tutorialSeconds;
    summary["battleLevel"] = player ? player->GameLevel : 0;
    summary["topBattleLevel"] = player ? player->TopGameLevel : 0;
    summary["levelsLost"] = counts.levelsLost;
    summary["topHeroLevel"] = player ? player->Level : 0;
    summary["coins"] = player ? player->Money : 0;
    // Stays the text that RmbFromCoins returns, which PlayersCsv copies as a string. cashedOutYuan
    // below is a number because rates are worked out from it.
    summary["cashYuan"] = Utils::RmbFromCoins(player ? player->Money : 0);
    summary["energy"] = player ? player->Energy : 0;
    summary["adCoins"] = player ? player->AdCoin : 0;
    summary["videos"] = videos;
    summary["cashedOutYuan"] = Yuan(cashedOut);
    summary["cashedOutYuanPerVideo"] = videos > 0 ? Yuan(cashedOut) / videos : 0.0;
    // Null, not 0, when nothing was paid; the readers test for a number. front() is the first
    // payment only if the list is in time order.
    summary["firstCashOutMinute"] =
        cashOuts.empty() ? engine::Json(nullptr) : engine::Json(cashOuts.front().minute);
    // Made an array up front, so a session without payments writes [] and not null.
    engine::Json paid = engine::Json::array();
    for (const CashOut& cashOut : cashOuts) {
        paid.push_back({{"minute", cashOut.minute}, {"yuan", Yuan(cashOut.coins)}});
    }
    summary["cashOuts"] = paid;
    summary["merges"] = counts.merges;
    summary["buys"] = counts.buys;
    summary["sells"] = counts.sells;
    summary["prizes"] = counts.prizes;
    summary["activityVisits"] = counts.activityVisits;
    summary["windowsOpened"] = counts.windowsOpened;
    summary["windowsSeen"] = counts.windowsSeen;
    summary["errors"] = Errors();
    // A change to anything the session played changes the final record, and so this digest.
    summary["playerDigest"] = player ? engine::Crypto::Md5Hex(engine::RecordToText(*player)) : "";
    return summary.dump(2) + "\n";
}

std::string AutoplayReport::Performance(const Speed& speed) {
    engine::Json performance;
    performance["gameSeconds"] = speed.gameSeconds;
    performance["wallSeconds"] = speed.wallSeconds;
    // 3600 game seconds in 12 wall seconds give a speed of 300; with no wall time measured it is
    // 0, which avoids dividing by zero.
    performance["speed"] = speed.wallSeconds > 0 ? speed.gameSeconds / speed.wallSeconds : 0.0;
    performance["cpuSeconds"] = speed.cpuSeconds;
    // Game seconds per second of processor time: unlike the speed, it does not fall when other
    // work on the machine takes the processor away.
    performance["speedPerCpuSecond"] =
        speed.cpuSeconds > 0 ? speed.gameSeconds / speed.cpuSeconds : 0.0;
    performance["peakRssKiB"] = speed.peakRssKiB;
    performance["stalledRequests"] = speed.stalls;
    return performance.dump(2) + "\n";
}

bool AutoplayReport::Write(const std::filesystem::path& folder, const AppOptions& options,
                           const PlayerData* player, const AutoplayCounts& counts,
                           const std::vector<CashOut>& cashOuts, const Speed& speed,
                           std::string& error) const {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = "cannot create " + folder.string() + ": " + made.message();
        return false;
    }
    // Stops at the first file that fails and leaves those already written in place.
    if (!WriteReportFile(folder / "timeline.csv", Timeline()) ||
        !WriteReportFile(folder / "summary.json", Summary(options, player, counts, cashOuts)) ||
        !WriteReportFile(folder / "performance.json", Performance(speed))) {
        error = "cannot write the report into " + folder.string();
        return false;
    }
    return true;
}

}  // namespace zeph
