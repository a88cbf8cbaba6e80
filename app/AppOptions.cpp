/*
 * Turns the command line into an AppOptions value, or into a short reason why it cannot. Parse
 * walks the arguments once from left to right, hands numbers, names and dates to small checkers,
 * and stops at the first refusal. Rules that join two flags are tested after the walk, so the
 * order of the flags does not matter to them. Nothing is printed here: App::Main shows the reason
 * together with the usage text.
 */
#include "AppOptions.h"

#include "engine/time/Clock.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

namespace zeph {

namespace {

// The name becomes part of a layout file's path, so a dot or a slash is refused along with the
// empty name. The ranges are spelled out, which keeps the answer independent of the locale.
bool IsSceneName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

std::optional<int> PositiveInt(std::string_view text) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "60" gives 60, while "60s" stops at the s and is refused.
    // "0" and "-5" parse but fall below 1, and a number too large for an int comes back as an
    // error status.
    if (status != std::errc() || end != text.data() + text.size() || value < 1) {
        return std::nullopt;
    }
    return value;
}

// Unlike PositiveInt this accepts 0. For an unsigned target from_chars knows no minus sign, so
// "-1" is refused instead of wrapping round to a huge seed. Empty text is refused too, which
// SeedRange relies on.
std::optional<unsigned> WholeNumber(std::string_view text) {
    unsigned value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "A-B" with whole numbers A <= B.
std::optional<std::pair<unsigned, unsigned>> SeedRange(std::string_view text) {
    // The split is at the first dash: "3-10" gives 3 and 10. "1-2-3" leaves "2-3" as the second
    // half, which WholeNumber refuses, and "-5" or "5-" leaves an empty half.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto first = WholeNumber(text.substr(0, dash));
    const auto last = WholeNumber(text.substr(dash + 1));
    // Equal ends pass, so "7-7" is a range of one seed.
    if (!first || !last || *first > *last) {
        return std::nullopt;
    }
    return std::pair(*first, *last);
}

}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string_view>& args,
                                            std::string& error) {
    // Lets each refusal below be a single return statement. The caller's error string is written
    // only here, so it keeps its old content when parsing succeeds.
    auto fail = [&](std::string reason) -> std::optional<AppOptions> {
        error = std::move(reason);
        return std::nullopt;
    };
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view flag = args[i];
        // Help does not end the walk: a bad argument after it still makes the parse fail, and the
        // caller then reports the error.
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        if (flag == "--autoplay") {
            options.autoplay = true;
            options.headless = true;
            continue;
        }
        if (flag == "--audit") {
            options.audit = true;
            continue;
        }
        // A new flag with a value needs both an entry here and a branch below. Without the entry
        // it is refused as unknown; without the branch it lands in the last else and is stored as
        // the settings file.
        const bool takesValue = flag == "--frames" || flag == "--screenshot" ||
                                flag == "--data-dir" || flag == "--scene" || flag == "--settings" ||
                                flag == "--gallery" || flag == "--minutes" || flag == "--seed" ||
                                flag == "--report" || flag == "--start-date" ||
                                flag == "--player" || flag == "--seeds" || flag == "--jobs";
        if (!takesValue) {
            return fail("unknown option " + std::string(flag));
        }
        // An empty value counts as missing, because later code reads an empty string or path as
        // "option not given".
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            return fail(std::string(flag) + " needs a value");
        }
        // Steps over the value so that the loop goes on at the next flag. The value is taken even
        // when it starts with dashes.
        const std::string_view value = args[++i];
        if (flag == "--frames") {
            auto frames = PositiveInt(value);
            if (!frames) {
                return fail("--frames needs a whole number from 1, not " + std::string(value));
            }
            options.frames = *frames;
        } else if (flag == "--scene") {
            if (!IsSceneName(value)) {
                return fail("--scene needs a layout name (letters, digits, '_' and '-'), not " +
                            std::string(value));
            }
            options.scene = std::string(value);
        } else if (flag == "--screenshot") {
            options.screenshot = value;
            options.headless = true;
        } else if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--gallery") {
            options.gallery = value;
        } else if (flag == "--minutes") {
            auto minutes = PositiveInt(value);
            if (!minutes) {
                return fail("--minutes needs a whole number from 1, not " + std::string(value));
            }
            options.minutes = *minutes;
        } else if (flag == "--seed") {
            auto seed = WholeNumber(value);
            if (!seed) {
                return fail("--seed needs a whole number from 0, not " + std::string(value));
            }
            options.seed = *seed;
        } else if (flag == "--report") {
            options.report = value;
        } else if (flag == "--start-date") {
            // Only the check's outcome is used and the text itself is kept. App::Run parses it
            // again and uses the result without testing it, so text that fails here must not reach
            // startDate.
            if (!engine::Clock::ParseDateTime(value)) {
                return fail("--start-date needs a local time \"yyyy-MM-dd HH:mm:ss\", not " +
                            std::string(value));
            }
            options.startDate = std::string(value);
        } else if (flag == "--player") {
            auto kind = PlayerKindNamed(value);
            if (!kind) {
                return fail("--player needs all-offers, no-videos or casual, not " +
                            std::string(value));
            }
            options.player = *kind;
        } else if (flag == "--seeds") {
            auto range = SeedRange(value);
            if (!range) {
                return fail("--seeds needs A-B, whole numbers with A <= B, not " +
                            std::string(value));
            }
            // The range needs a flag of its own, since 0-0 is valid and no seed value could mean
            // "not given".
            std::tie(options.firstSeed, options.lastSeed) = *range;
            options.manySeeds = true;
            options.autoplay = true;
            options.headless = true;
        } else if (flag == "--jobs") {
            auto jobs = PositiveInt(value);
            if (!jobs) {
                return fail("--jobs needs a whole number from 1, not " + std::string(value));
            }
            options.jobs = *jobs;
        } else {
            // The one listed flag without a branch of its own is --settings.
            options.settingsFile = value;
        }
    }
    // Tested after the loop because --report may follow --seeds.
    if (options.manySeeds && options.report.empty()) {
        return fail("--seeds needs --report DIR for the sessions' reports");
    }
    if (options.audit && options.gallery.empty()) {
        return fail("--audit is for the gallery: give --gallery DIR too");
    }
    return options;
}

// The start date comes from its constant, but the other defaults and the player kinds are typed
// into the text and must be changed by hand along with the options.
std::string AppOptions::Usage() {
    return "Usage: zeph [options]\n"
           "  --headless         run without a window on a fixed 60 fps clock, without sound\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  write the last frame as a PNG (drawn by the software renderer;\n"
           "                     implies --headless, no display needed)\n"
           "  --data-dir DIR     keep the player's data in DIR (default $XDG_DATA_HOME/zeph or\n"
           "                     ~/.local/share/zeph)\n"
           "  --scene NAME       start with the scene built from assets/layouts/NAME.json\n"
           "  --settings FILE    read the build settings from FILE\n"
           "  --gallery DIR      write the main screen and every window as PNGs into DIR\n"
           "                     (DIR/main.png, DIR/<window>.png); player data is not touched\n"
           "  --audit            with --gallery: the pictures in audit (store-review) mode\n"
           "  --autoplay         a built-in player plays through start-up, the tutorial and the\n"
           "                     game by pointer events, as fast as it can (implies --headless)\n"
           "  --minutes N        game minutes the autoplay plays (default 60)\n"
           "  --seed S           seed of every random draw of the autoplay (default 1)\n"
           "  --start-date TIME  local \"yyyy-MM-dd HH:mm:ss\" the autoplay's clock starts at\n"
           "                     (default " +
           std::string(kDefaultStartDate) +
           ")\n"
           "  --player KIND      all-offers (default), no-videos or casual\n"
           "  --report DIR       write the autoplay's DIR/timeline.csv, DIR/summary.json and\n"
           "                     DIR/performance.json\n"
           "  --seeds A-B        play one autoplay session per seed from A to B, each in a\n"
           "                     process of its own, into DIR/seed-S; then write\n"
           "                     DIR/players.csv and DIR/distribution.json (needs --report)\n"
           "  --jobs N           sessions of --seeds played at once (default 1)\n"
           "  --help             print this help\n"
           "Exit status: 0 done, 1 error, 2 no display (run with --headless).\n";
}

}  // namespace zeph
