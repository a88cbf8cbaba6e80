/*
 * Plays a range of seeds as child processes and gathers their reports into one. Run keeps two
 * maps, seeds by process id while they play and exit statuses by seed once they end, and starts a
 * seed only while fewer than `jobs` are running. Each child reports into the folder that
 * SessionFolder later names for reading. Those folders are read only after the last child has
 * ended, so no report is read half written.
 */
#include "AutoplayBatch.h"

#include "AutoplayDistribution.h"
#include "ReportFile.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <system_error>

extern char** environ;

namespace zeph {

namespace {

// The exit status of an ended process: its code, or 128 plus the signal that ended it.
int ExitStatus(int status) {
    // Each value may be taken only after its matching test: exit code 3 gives 3, and a process
    // ended by signal 9 gives 137.
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 1;
}

}  // namespace

AutoplayBatch::AutoplayBatch(AppOptions options) : _options(std::move(options)) {}

std::filesystem::path AutoplayBatch::SessionFolder(const std::filesystem::path& report,
                                                   unsigned seed) {
    return report / ("seed-" + std::to_string(seed));
}

std::vector<std::string> AutoplayBatch::SessionArguments(unsigned seed) const {
    // Report and data share the seed's own folder, so sessions running at the same time do not
    // write into each other's.
    const std::string folder = SessionFolder(_options.report, seed).string();
    std::vector<std::string> args = {"--autoplay",
                                     "--seed",
                                     std::to_string(seed),
                                     "--minutes",
                                     std::to_string(_options.minutes),
                                     "--player",
                                     std::string(PlayerKindName(_options.player)),
                                     "--start-date",
                                     _options.startDate,
                                     "--report",
                                     folder,
                                     "--data-dir",
                                     folder};
    if (!_options.settingsFile.empty()) {
        args.insert(args.end(), {"--settings", _options.settingsFile.string()});
    }
    return args;
}

int AutoplayBatch::Start(const std::filesystem::path& program, unsigned seed) const {
    std::vector<std::string> args = SessionArguments(seed);
    args.insert(args.begin(), program.string());
    // posix_spawn wants a null-terminated array of mutable char pointers. They point into `args`,
    // which must be complete before this loop and outlive the spawn.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns the error number itself instead of setting errno.
    if (failed != 0) {
        std::cerr << "zeph: cannot start the session of seed " << seed << ": "
                  << std::strerror(failed) << "\n";
        return -1;
    }
    return pid;
}

bool AutoplayBatch::Run() {
    std::error_code error;
    std::filesystem::create_directories(_options.report, error);
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::cerr << "zeph: cannot find the program to run the sessions: " << error.message()
                  << "\n";
        return false;
    }
    std::map<int, unsigned> running;   // process id -> seed
    std::map<unsigned, int> statuses;  // seed -> exit status
    auto reap = [&] {
        // Blocks until a child ends. A process id that is not in `running` is passed over, so only
        // sessions of this batch get a status.
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (const auto found = running.find(pid); found != running.end()) {
            statuses[found->second] = ExitStatus(status);
            running.erase(found);
        }
    };
    // The end is tested after the body, so a lastSeed at the largest unsigned value still ends the
    // loop. firstSeed must not exceed lastSeed.
    for (unsigned seed = _options.firstSeed;; ++seed) {
        while (static_cast<int>(running.size()) >= _options.jobs) {
            reap();
        }
        const int pid = Start(program, seed);
        if (pid < 0) {
            // A seed that never started counts as failed and still gets its row.
            statuses[seed] = 1;
        } else {
            running[pid] = seed;
        }
        if (seed == _options.lastSeed) {
            break;
        }
    }
    while (!running.empty()) {
        reap();
    }
    AutoplayDistribution distribution;
    bool allPlayed = true;
    // The map is ordered by seed, so rows come out in seed order whichever process ended first.
    for (const auto& [seed, status] : statuses) {
        distribution.Add(
            AutoplayDistribution::Read(SessionFolder(_options.report, seed), seed, status));
        if (status != 0) {
            std::cerr << "zeph: the session of seed " << seed << " ended with status " << status
                      << "\n";
            allPlayed = false;
        }
    }
    if (!WriteReportFile(_options.report / "players.csv", distribution.PlayersCsv()) ||
        !WriteReportFile(_options.report / "distribution.json", distribution.DistributionJson())) {
        std::cerr << "zeph: cannot write the sessions' report into " << _options.report.string()
                  << "\n";
        return false;
    }
    return allPlayed;
}

}  // namespace zeph
