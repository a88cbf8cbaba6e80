#pragma once

#include "engine/json/Json.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zeph {

// What many autoplay sessions (one per seed) played, side by side: one row per session as
// players.csv, and as distribution.json the 10th, 50th and 90th percentiles over the sessions of
// the battle level, cash, cashed-out yuan and videos at every game minute, and of the figures an
// operator compares players by (yuan per hour and per video, minutes to the first cash-out,
// levels).
class AutoplayDistribution {
public:
    // One session's report.
    struct Session {
        unsigned seed = 0;                                // its seed
        int exitStatus = 0;                               // its process's exit status
        engine::Json summary;                             // its summary.json (null: none)
        std::vector<std::map<std::string, double>> rows;  // its timeline.csv, by column name
    };

    // The series of the timeline drawn over the game minutes.
    static constexpr const char* kSeries[] = {"battle_level", "cash_yuan", "cashed_out_yuan",
                                              "videos"};

    // Reads the summary and timeline of the session reported in `folder`; what is missing or
    // does not parse is left empty.
    static Session Read(const std::filesystem::path& folder, unsigned seed, int exitStatus);
    // The value below which `fraction` of the values lie, interpolated between the nearest two
    // (0 for no values).
    static double Percentile(std::vector<double> values, double fraction);

    // Adds a session.
    void Add(Session session) { _sessions.push_back(std::move(session)); }
    // One row per session, in the order added.
    std::string PlayersCsv() const;
    // The percentiles, as JSON text.
    std::string DistributionJson() const;

private:
    std::vector<Session> _sessions;  // in the order added
};

}  // namespace zeph
