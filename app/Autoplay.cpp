/*
 * Plays a loaded game without a person for a set number of game minutes and measures how fast that
 * went. Run repeats one cycle: let the requests under way finish, step the game by one fixed
 * frame, let the player act on the result, and sample the figures at each full minute. The frame
 * counter is the only source of game time, while a steady clock measures wall time separately.
 * After the loop the speed line is printed and logged, and the report is written only if a folder
 * was given.
 */
#include "Autoplay.h"

#include "AutoPlayer.h"
#include "AutoplayReport.h"

#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "player/DataManager.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <iostream>

namespace zeph {

namespace {

// Frames of one game minute on the fixed step.
constexpr int kFramesPerMinute = 3600;

// The player record, or nullptr before it is loaded.
const PlayerData* Player() {
    // Looked up again at each use, because the record may be loaded only after the session has
    // begun.
    return DataManager::LoadedPlayer();
}

// Peak resident memory of the process in KiB.
long PeakRssKiB() {
    // Linux gives ru_maxrss in KiB, so no conversion is needed; a failed call yields 0.
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

}  // namespace

Autoplay::Autoplay(engine::Game& game, const AppOptions& options)
    : _game(game), _options(options) {}

// One deadline covers the whole wait, however many requests are running, so a frame is held up for
// about 30 wall seconds at most.
bool Autoplay::WaitForRequests() {
    engine::Http& http = engine::Http::Shared();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(kRequestWaitSeconds));
    while (http.RunningCount() > 0) {
        // Worked out anew on each pass: if 12 s have gone by, the next wait gets only the
        // remaining 18 s.
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        http.WaitForAnswer(left);
    }
    return true;
}

bool Autoplay::Run() {
    AutoPlayer player(_game);
    AutoplayReport report;
    AutoplayReport::Speed speed;
    const auto started = std::chrono::steady_clock::now();
    const int frames = _options.minutes * kFramesPerMinute;
    int frame = 0;
    while (frame < frames && !_game.QuitRequested()) {
        if (!WaitForRequests()) {
            // A stall is counted per frame that gave up waiting, and the frame is still played.
            ++speed.stalls;
            engine::Log::Warning("Autoplay: a request took longer than the clock waits for");
        }
        _game.Step(engine::Game::kFixedStep);
        ++frame;
        // Multiplying the frame number avoids the rounding drift of a running sum: frame 90 gives
        // 1.5 s.
        player.Act(frame * engine::Game::kFixedStep);
        // Sampling follows Act, so the row includes what the player did in the minute's last
        // frame; frame 7200 gives row 2.
        if (frame % kFramesPerMinute == 0) {
            report.Sample(frame / kFramesPerMinute, Player(), player.Counts());
        }
    }
    speed.gameSeconds = frame * engine::Game::kFixedStep;
    speed.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    speed.peakRssKiB = PeakRssKiB();
    const double ratio = speed.wallSeconds > 0 ? speed.gameSeconds / speed.wallSeconds : 0;
    char line[256];
    std::snprintf(line, sizeof line,
                  "autoplay: %.0f game seconds in %.1f wall seconds (%.0fx real time), peak "
                  "resident memory %.1f MiB, %llu error(s) logged\n",
                  speed.gameSeconds, speed.wallSeconds, ratio,
                  static_cast<double>(speed.peakRssKiB) / 1024.0,
                  static_cast<unsigned long long>(report.Errors()));
    std::cout << line;
    engine::Log::Info(line);
    if (_options.report.empty()) {
        return true;
    }
    std::string error;
    if (!report.Write(_options.report, _options.seed, Player(), player.Counts(), speed, error)) {
        std::cerr << "zeph: " << error << "\n";
        return false;
    }
    return true;
}

}  // namespace zeph
