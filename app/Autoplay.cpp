/*
 * Runs one autoplay session and reports on it. Run steps the game through a FixedStepLoop, lets
 * the AutoPlayer act after each frame and hands an AutoplayReport a sample at each full game
 * minute. When the minutes are played or the game asks to quit, it measures the speed, prints and
 * logs a summary line, and writes the report if a folder was given.
 */
#include "Autoplay.h"

#include "AutoPlayer.h"
#include "AutoplayReport.h"
#include "FixedStepLoop.h"
#include "LocalServices.h"

#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/time/SteppedClock.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"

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
    return DataManager::LoadedPlayer();
}

// Peak resident memory of the process in KiB.
long PeakRssKiB() {
    rusage usage{};
    // Linux gives ru_maxrss in KiB, so no conversion is needed; a failed call reads as 0.
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

// Processor time the process has used so far, user and system, every thread (the in-process
// services' too), in seconds.
double CpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return 0;
    }
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

Autoplay::Autoplay(engine::Game& game, const AppOptions& options, engine::SteppedClock& clock,
                   const DesktopHost& host, const LocalServices& services)
    : _game(game), _options(options), _clock(clock), _host(host), _services(services) {}

bool Autoplay::Run() {
    AutoPlayer player(_game, _host, _options.player, _options.seed);
    AutoplayReport report;
    FixedStepLoop loop(_game, &_clock);
    // Read before the first step, so that payment times count from the session's start.
    const std::int64_t started = _clock.UnixSeconds();
    // The payments to the player so far, each at the game minute the services recorded it.
    auto cashOuts = [&] {
        std::vector<AutoplayReport::CashOut> paid;
        if (const PlayerData* record = Player()) {
            for (const services::Payment& payment : _services.Payments(record->GUID)) {
                paid.push_back(
                    {static_cast<double>(payment.paidAt - started) / 60, payment.amount});
            }
        }
        return paid;
    };
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    const int frames = _options.minutes * kFramesPerMinute;
    while (loop.Frames() < frames && !_game.QuitRequested()) {
        // The step comes first, so the player sees the finished frame. Its time is computed from
        // the frame count instead of being summed, which avoids accumulating rounding errors.
        loop.Step();
        player.Act(loop.Frames() * engine::Game::kFixedStep);
        // Frame 3600 gives the sample for minute 1; a quit in mid-minute leaves that minute
        // unsampled.
        if (loop.Frames() % kFramesPerMinute == 0) {
            report.Sample(loop.Frames() / kFramesPerMinute, Player(), player.Counts(), cashOuts());
        }
    }
    AutoplayReport::Speed speed;
    speed.gameSeconds = loop.Frames() * engine::Game::kFixedStep;
    speed.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    speed.cpuSeconds = CpuSeconds() - cpuStart;
    // A peak over the whole process life, unlike the processor time, which is a difference from
    // the start of the run.
    speed.peakRssKiB = PeakRssKiB();
    speed.stalls = loop.Stalls();
    // 3600 game seconds in 12 wall seconds give 300; a zero wall time gives 0 instead of a
    // division by zero.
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
    if (!report.Write(_options.report, _options, Player(), player.Counts(), cashOuts(), speed,
                      error)) {
        std::cerr << "zeph: " << error << "\n";
        return false;
    }
    return true;
}

}  // namespace zeph
