#pragma once

#include "AppOptions.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zeph {

// Many autoplay sessions, one per seed of --seeds, each played by a process of its own: the
// program runs itself (the executable of /proc/self/exe) with --autoplay --seed S and the other
// autoplay flags, reporting into DIR/seed-S, at most --jobs at once. Processes rather than
// threads because the game's managers, clock and shared generator are one per process. When all
// have ended it writes DIR/players.csv and DIR/distribution.json (see AutoplayDistribution).
class AutoplayBatch {
public:
    // The sessions of `options` (manySeeds set, report given).
    explicit AutoplayBatch(AppOptions options);

    // Plays every session and writes the files; false (said on stderr) when a session failed or
    // a file cannot be written.
    bool Run();
    // The folder of one seed's report and data.
    static std::filesystem::path SessionFolder(const std::filesystem::path& report, unsigned seed);
    // The arguments (after the program name) of one seed's process.
    std::vector<std::string> SessionArguments(unsigned seed) const;

private:
    // Starts the process of a seed; its id, or -1 (said on stderr) when it cannot start.
    int Start(const std::filesystem::path& program, unsigned seed) const;

    AppOptions _options;  // seeds, jobs, minutes, player kind, start date and report folder
};

}  // namespace zeph
