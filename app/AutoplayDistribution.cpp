/*
 * Turns the report folders of many sessions into two comparison texts. Read parses one folder into
 * a Session, Add keeps it, and PlayersCsv and DistributionJson each walk the kept sessions. A
 * missing file leaves a null summary or no rows instead of an error, so a session without a report
 * is still counted. The two outputs treat failed sessions differently: the CSV gives them a row,
 * while the JSON lists their seeds and counts them but keeps them out of the percentiles.
 */
#include "AutoplayDistribution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zeph {

namespace {

// The fields of one CSV line (no quoting: the timeline holds numbers only).
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

// A column of a timeline row, 0 when it is missing.
double Column(const std::map<std::string, double>& row, const std::string& name) {
    const auto found = row.find(name);
    return found == row.end() ? 0.0 : found->second;
}

// A number of the summary, 0 when it is missing or not a number.
double Number(const engine::Json& summary, const char* key) {
    // The object test comes first, so a session without a summary reads as 0 for every key.
    const auto found = summary.is_object() ? summary.find(key) : summary.end();
    return found != summary.end() && found->is_number() ? found->get<double>() : 0.0;
}

// A number with up to four decimals, as the report shows money.
std::string Decimal(double value, int decimals = 4) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The 10th, 50th and 90th percentiles and the mean of values.
engine::Json Spread(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) {
        sum += value;
    }
    // Percentile sorts its own copy, so `values` keeps its order. With no values all four figures
    // are 0, and only a `sessions` of 0 tells that from a measured zero.
    return {{"p10", AutoplayDistribution::Percentile(values, 0.1)},
            {"median", AutoplayDistribution::Percentile(values, 0.5)},
            {"p90", AutoplayDistribution::Percentile(values, 0.9)},
            {"mean", values.empty() ? 0.0 : sum / static_cast<double>(values.size())},
            {"sessions", values.size()}};
}

}  // namespace

AutoplayDistribution::Session AutoplayDistribution::Read(const std::filesystem::path& folder,
                                                         unsigned seed, int exitStatus) {
    Session session;
    session.seed = seed;
    session.exitStatus = exitStatus;
    std::ifstream summary(folder / "summary.json");
    if (summary) {
        // The last argument turns exceptions off: bad JSON comes back as a discarded value, made
        // null here so that later is_object tests treat it like a missing file.
        session.summary = engine::Json::parse(summary, nullptr, false);
        if (session.summary.is_discarded()) {
            session.summary = nullptr;
        }
    }
    std::ifstream timeline(folder / "timeline.csv");
    std::string line;
    if (!std::getline(timeline, line)) {
        return session;
    }
    const std::vector<std::string> header = Fields(line);
    while (std::getline(timeline, line)) {
        const std::vector<std::string> fields = Fields(line);
        std::map<std::string, double> row;
        // Values are paired with the header by position, up to the shorter of the two, so a line
        // cut short only lacks its last columns.
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) {
            char* end = nullptr;
            const double value = std::strtod(fields[i].c_str(), &end);
            // Keeps a field only when strtod used some of it and reached its end: "12" is stored,
            // "" and "12x" are not, and Column later reads those as 0.
            if (end != fields[i].c_str() && *end == '\0') {
                row[header[i]] = value;
            }
        }
        session.rows.push_back(std::move(row));
    }
    return session;
}

double AutoplayDistribution::Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    // The rank lies between 0 and size - 1 and may fall between two values. For 10, 20, 30, 40 and
    // a fraction of 0.1 it is 0.3, so the result is 10 + (20 - 10) * 0.3 = 13.
    const double at = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    // At the top rank there is no next value, so the last one serves as both ends.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

std::string AutoplayDistribution::PlayersCsv() const {
    std::string csv =
        "seed,exit_status,player,minutes,battle_level,top_battle_level,levels_lost,"
        "top_hero_level,coins,cash_yuan,cashed_out_yuan,cash_outs,first_cash_out_minute,videos,"
        "windows,errors\n";
    for (const Session& session : _sessions) {
        const engine::Json& s = session.summary;
        // Every cash-out as "minute:yuan", separated by spaces.
        std::string cashOuts;
        if (s.is_object() && s.contains("cashOuts") && s["cashOuts"].is_array()) {
            for (const engine::Json& paid : s["cashOuts"]) {
                // Two payments give, for example, "12.50:0.3000 40.00:1.5000". With no comma
                // inside, the list stays one CSV field.
                cashOuts += (cashOuts.empty() ? "" : " ") + Decimal(Number(paid, "minute"), 2) +
                            ':' + Decimal(Number(paid, "yuan"));
            }
        }
        // Keeps a session that never cashed out (an empty field) apart from a cash-out at minute 0
        // ("0.00").
        const bool cashed = s.is_object() && s.contains("firstCashOutMinute") &&
                            s["firstCashOutMinute"].is_number();
        // The fields must follow the order of the header above. value() needs an object, hence the
        // tests around it, while Number makes its own.
        csv += std::to_string(session.seed) + ',' + std::to_string(session.exitStatus) + ',' +
               (s.is_object() ? s.value("player", std::string()) : std::string()) + ',' +
               Decimal(Number(s, "minutes"), 0) + ',' + Decimal(Number(s, "battleLevel"), 0) + ',' +
               Decimal(Number(s, "topBattleLevel"), 0) + ',' + Decimal(Number(s, "levelsLost"), 0) +
               ',' + Decimal(Number(s, "topHeroLevel"), 0) + ',' + Decimal(Number(s, "coins"), 0) +
               ',' + (s.is_object() ? s.value("cashYuan", std::string()) : std::string()) + ',' +
               Decimal(Number(s, "cashedOutYuan")) + ',' + cashOuts + ',' +
               (cashed ? Decimal(Number(s, "firstCashOutMinute"), 2) : std::string()) + ',' +
               Decimal(Number(s, "videos"), 0) + ',' + Decimal(Number(s, "windowsOpened"), 0) +
               ',' + Decimal(Number(s, "errors"), 0) + '\n';
    }
    return csv;
}

std::string AutoplayDistribution::DistributionJson() const {
    std::size_t minutes = 0;
    bool first = true;
    engine::Json seeds = engine::Json::array();
    std::vector<double> cashedOutPerHour, earnedPerHour, perVideo, videosPerHour, firstCashOut,
        battleLevel, topBattleLevel, levelsLost, topHeroLevel;
    int failed = 0;
    for (const Session& session : _sessions) {
        seeds.push_back(session.seed);
        const engine::Json& s = session.summary;
        if (session.exitStatus != 0 || !s.is_object()) {
            ++failed;
            continue;
        }
        // The series run only as far as the shortest good session, so every minute compares the
        // same sessions: 60, 58 and 60 rows give 58. `first` is needed because `minutes` starts at
        // 0, which min would never leave.
        minutes = first ? session.rows.size() : std::min(minutes, session.rows.size());
        first = false;
        const double hours = Number(s, "minutes") / 60;
        const double cashedOut = Number(s, "cashedOutYuan");
        // The cash still held at the last sampled minute, which counts as earned but not as cashed
        // out. With 30 minutes played, 2 yuan paid and 1 held, the hourly figures are 4 cashed out
        // and 6 earned.
        const double balance = session.rows.empty() ? 0 : Column(session.rows.back(), "cash_yuan");
        if (hours > 0) {
            cashedOutPerHour.push_back(cashedOut / hours);
            earnedPerHour.push_back((cashedOut + balance) / hours);
            videosPerHour.push_back(Number(s, "videos") / hours);
        }
        perVideo.push_back(Number(s, "cashedOutYuanPerVideo"));
        // Sessions without a cash-out are left out, since a 0 would look like the fastest of all.
        // These percentiles therefore describe only the sessions that cashed out, and their
        // `sessions` says how many.
        if (s.contains("firstCashOutMinute") && s["firstCashOutMinute"].is_number()) {
            firstCashOut.push_back(Number(s, "firstCashOutMinute"));
        }
        battleLevel.push_back(Number(s, "battleLevel"));
        topBattleLevel.push_back(Number(s, "topBattleLevel"));
        levelsLost.push_back(Number(s, "levelsLost"));
        topHeroLevel.push_back(Number(s, "topHeroLevel"));
    }
    engine::Json series;
    for (const char* name : kSeries) {
        engine::Json p10 = engine::Json::array(), median = engine::Json::array(),
                     p90 = engine::Json::array();
        for (std::size_t minute = 0; minute < minutes; ++minute) {
            std::vector<double> values;
            for (const Session& session : _sessions) {
                // The same test as for the figures above, so that the curves and the figures cover
                // the same sessions.
                if (session.exitStatus == 0 && session.summary.is_object() &&
                    minute < session.rows.size()) {
                    values.push_back(Column(session.rows[minute], name));
                }
            }
            p10.push_back(Percentile(values, 0.1));
            median.push_back(Percentile(values, 0.5));
            p90.push_back(Percentile(values, 0.9));
        }
        series[name] = {{"p10", p10}, {"median", median}, {"p90", p90}};
    }
    engine::Json distribution;
    distribution["player"] = _sessions.empty() || !_sessions.front().summary.is_object()
                                 ? std::string()
                                 : _sessions.front().summary.value("player", std::string());
    distribution["seeds"] = seeds;
    distribution["failedSessions"] = failed;
    distribution["minutes"] = minutes;
    distribution["series"] = series;
    distribution["perSession"] = {
        {"cashedOutYuanPerHour", Spread(cashedOutPerHour)},
        {"earnedYuanPerHour", Spread(earnedPerHour)},
        {"cashedOutYuanPerVideo", Spread(perVideo)},
        {"videosPerHour", Spread(videosPerHour)},
        {"firstCashOutMinute", Spread(firstCashOut)},
        {"battleLevel", Spread(battleLevel)},
        {"topBattleLevel", Spread(topBattleLevel)},
        {"levelsLost", Spread(levelsLost)},
        {"topHeroLevel", Spread(topHeroLevel)},
    };
    return distribution.dump(2) + "\n";
}

}  // namespace zeph
