#pragma once

#include "PlayerKind.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

// The command line of the zeph executable.
struct AppOptions {
    bool help = false;                   // --help: print the usage and stop
    bool headless = false;               // --headless (or --screenshot): no window, fixed clock
    int frames = 0;                      // --frames N: stop after N frames (0: run until quit)
    std::filesystem::path screenshot;    // --screenshot FILE: PNG of the last frame ("": none)
    std::filesystem::path dataDir;       // --data-dir DIR: player data folder ("": the default)
    std::string scene;                   // --scene NAME: the first scene ("": the default)
    std::filesystem::path settingsFile;  // --settings FILE: build settings ("": the built-in)
    std::filesystem::path gallery;       // --gallery DIR: a PNG of every window ("": none)
    bool audit = false;                  // --audit (with --gallery): the pictures in audit mode
    bool autoplay = false;               // --autoplay: a built-in player plays (implies --headless)
    int minutes = 60;                    // --minutes N: game minutes the autoplay plays
    unsigned seed = 1;                   // --seed S: seed of the game's random draws
    std::filesystem::path report;        // --report DIR: the autoplay's report ("": none)
    // --start-date "yyyy-MM-dd HH:mm:ss": the local date and time the autoplay's clock starts at
    std::string startDate = std::string(kDefaultStartDate);
    PlayerKind player = PlayerKind::AllOffers;  // --player KIND: how the autoplay player plays
    unsigned firstSeed = 0;  // --seeds A-B: one autoplay session per seed from A ...
    unsigned lastSeed = 0;   // ... to B, both included
    bool manySeeds = false;  // --seeds was given
    int jobs = 1;            // --jobs N: sessions of --seeds played at once

    // The autoplay's start when --start-date is not given: a fixed date, so the daily resets
    // and the seven-day event fall on the same game minutes in every session.
    static constexpr std::string_view kDefaultStartDate = "2027-01-04 08:00:00";

    // Reads the arguments after the program name; nullopt and the reason in `error` for an
    // unknown flag, a missing or bad value (frames and minutes must be whole numbers from 1, the
    // seed a whole number from 0, scene names are letters, digits, '_' and '-', the start date a
    // valid "yyyy-MM-dd HH:mm:ss", seeds "A-B" with A <= B, --seeds needs --report, --audit only
    // with --gallery). A screenshot is drawn off-screen and the autoplay runs on the fixed clock,
    // so both imply --headless; --seeds implies --autoplay.
    static std::optional<AppOptions> Parse(const std::vector<std::string_view>& args,
                                           std::string& error);
    // The text printed by --help.
    static std::string Usage();
};

}  // namespace zeph
