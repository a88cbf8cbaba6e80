// Exit statuses of the zeph executable, run in-process as main runs it: done, refused command
// lines, no display, and the errors that stop it before or after the frames.
#include "app/App.h"

#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// Runs without any display and without the developer's settings file (so with the committed
// settings and the local services in-process); the variables are put back afterwards.
class AppTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            _saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (_saved[i]) {
                setenv(kVariables[i], _saved[i]->c_str(), 1);
            }
        }
    }

    // The exit status of zeph run with these arguments and its data in the temporary folder.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"zeph", "--data-dir", (_folder.Path() / "data").string()});
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        return App::Main(static_cast<int>(argv.size()), argv.data());
    }
    // A path in the temporary folder.
    fs::path In(const char* name) const { return _folder.Path() / name; }

private:
    static constexpr const char* kVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                                 "ZEPH_SETTINGS"};
    std::vector<std::optional<std::string>> _saved;
    zeph_test::TempFolder _folder;
};

TEST_F(AppTest, AHeadlessRunEndsWithZeroAndKeepsItsData) {
    EXPECT_EQ(Run({"--headless", "--frames", "3"}), 0);
    EXPECT_TRUE(fs::is_regular_file(In("data/prefs.db")));
    EXPECT_TRUE(fs::is_regular_file(In("data/zeph.log")));
}

TEST_F(AppTest, AScreenshotIsWrittenWithoutADisplay) {
    EXPECT_EQ(Run({"--frames", "2", "--screenshot", In("shot.png").string()}), 0);
    std::ifstream shot(In("shot.png"), std::ios::binary);
    std::string signature(8, '\0');
    shot.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

TEST_F(AppTest, HelpEndsWithZero) {
    EXPECT_EQ(Run({"--help"}), 0);
}

// A windowed launch holds the process's HTTP requests until its first frame is shown; one that
// ends before (here: no display) lets them go, so the requests of whatever runs next still go.
TEST_F(AppTest, AWindowWithoutADisplayEndsWithTheNoDisplayStatusAndHoldsNoRequests) {
    EXPECT_EQ(Run({"--frames", "1"}), App::kExitNoDisplay);
    engine::Http& http = engine::Http::Shared();
    bool answered = false;
    engine::HttpRequest request;
    request.url = "http://127.0.0.1:1/";  // refused at once: the handler runs with a failure
    request.timeoutSeconds = 5;
    http.Send(std::move(request), [&](const engine::HttpResponse&) { answered = true; });
    for (int i = 0; i < 5000 && !answered; ++i) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(answered) << "the request was held after the launch ended";
}

// Five game minutes of the built-in player, from a new player's start-up on: it passes the
// tutorial, wins battle levels, merges, takes prizes, and nothing is logged at error level.
TEST_F(AppTest, AnAutoplayOfFiveMinutesProgressesWithoutErrors) {
    ASSERT_EQ(
        Run({"--autoplay", "--minutes", "5", "--seed", "3", "--report", In("report").string()}), 0);
    std::ifstream file(In("report/summary.json"));
    const engine::Json summary = engine::Json::parse(file, nullptr, false);
    ASSERT_FALSE(summary.is_discarded());
    EXPECT_EQ(summary.value("minutes", 0), 5);
    EXPECT_GE(summary.value("tutorialSeconds", -1.0), 0.0) << "the tutorial was passed";
    EXPECT_GT(summary.value("battleLevel", 0), 1);
    EXPECT_GT(summary.value("merges", 0), 0);
    EXPECT_GT(summary.value("prizes", 0), 0);
    EXPECT_GT(summary.value("videos", 0), 0);
    // Every error of the session, from its log: none.
    std::vector<std::string> errors;
    std::ifstream log(In("data/zeph.log"));
    for (std::string line; std::getline(log, line);) {
        if (const auto at = line.find("[error] "); at != std::string::npos) {
            errors.push_back(line.substr(at + 8));
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(summary.value("errors", -1), 0);

    std::ifstream timeline(In("report/timeline.csv"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(timeline, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 6u) << "a header and one row per game minute";
    EXPECT_EQ(lines[0].rfind("minute,battle_level,top_hero_level,coins,cash_yuan,", 0), 0u);
    EXPECT_EQ(lines[5].rfind("5,", 0), 0u);
}

// The whole text of a file ("" when it cannot be read).
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two sessions of one seed play alike: their timelines and summaries are the same bytes, from
// the videos and cash-outs of the first minutes to the digest of the final player record. Ten
// game minutes: wall-clock dates and unseeded draws used to part two sessions by minute four.
// Another seed plays another session.
TEST_F(AppTest, TwoAutoplaySessionsOfOneSeedWriteTheSameReport) {
    for (const char* run : {"first", "second"}) {
        ASSERT_EQ(
            Run({"--autoplay", "--minutes", "10", "--seed", "11", "--report", In(run).string()}),
            0);
    }
    ASSERT_EQ(
        Run({"--autoplay", "--minutes", "10", "--seed", "12", "--report", In("other").string()}),
        0);
    for (const char* file : {"timeline.csv", "summary.json"}) {
        const std::string first = Contents(In("first") / file);
        ASSERT_FALSE(first.empty()) << file;
        EXPECT_EQ(Contents(In("second") / file), first) << file;
        EXPECT_NE(Contents(In("other") / file), first) << file;
    }
    // Wall time, speed and memory are reported apart.
    const engine::Json performance =
        engine::Json::parse(Contents(In("first") / "performance.json"), nullptr, false);
    ASSERT_TRUE(performance.is_object());
    EXPECT_GT(performance.value("wallSeconds", 0.0), 0.0);
    const double cpuSeconds = performance.value("cpuSeconds", 0.0);
    EXPECT_GT(cpuSeconds, 0.0);
    EXPECT_DOUBLE_EQ(performance.value("speedPerCpuSecond", 0.0),
                     performance.value("gameSeconds", 0.0) / cpuSeconds);
}

// The report tells what an operator asks first: levels lost, the yuan cashed out in total and
// per video, and when each cash-out happened, by the services' ledger.
TEST_F(AppTest, TheSummaryTellsTheCashOutsOfTheSession) {
    ASSERT_EQ(Run({"--autoplay", "--minutes", "10", "--seed", "11", "--report", In("r").string()}),
              0);
    const engine::Json summary =
        engine::Json::parse(Contents(In("r/summary.json")), nullptr, false);
    ASSERT_TRUE(summary.is_object());
    ASSERT_TRUE(summary["cashOuts"].is_array());
    ASSERT_FALSE(summary["cashOuts"].empty()) << "ten minutes of all the offers cash out";
    double total = 0;
    double last = 0;
    for (const engine::Json& paid : summary["cashOuts"]) {
        EXPECT_GT(paid.value("yuan", 0.0), 0.0);
        EXPECT_GE(paid.value("minute", -1.0), last);
        last = paid.value("minute", -1.0);
        total += paid.value("yuan", 0.0);
    }
    EXPECT_LE(last, 10.0);
    EXPECT_NEAR(summary.value("cashedOutYuan", 0.0), total, 1e-9);
    EXPECT_EQ(summary.value("firstCashOutMinute", -1.0),
              summary["cashOuts"][0].value("minute", 0.0));
    EXPECT_NEAR(summary.value("cashedOutYuanPerVideo", 0.0), total / summary.value("videos", 1),
                1e-9);
    EXPECT_TRUE(summary["levelsLost"].is_number_integer());
    EXPECT_EQ(summary.value("player", ""), "all-offers");
}

// The kinds of player take what they are defined to: a no-videos player watches none (every
// video it is offered or shown it refuses) and a casual one, pausing and taking about half of the
// offers, fewer than one who takes them all; each still plays on without errors.
TEST_F(AppTest, EachKindOfPlayerTakesItsShareOfTheVideos) {
    std::map<std::string, int> videos;
    for (const char* kind : {"all-offers", "casual", "no-videos"}) {
        ASSERT_EQ(Run({"--autoplay", "--minutes", "5", "--seed", "3", "--player", kind, "--report",
                       In(kind).string()}),
                  0);
        const engine::Json summary =
            engine::Json::parse(Contents(In(kind) / "summary.json"), nullptr, false);
        ASSERT_TRUE(summary.is_object()) << kind;
        EXPECT_EQ(summary.value("player", ""), kind);
        EXPECT_GT(summary.value("battleLevel", 0), 1) << kind << " still plays";
        EXPECT_EQ(summary.value("errors", -1), 0) << kind;
        videos[kind] = summary.value("videos", -1);
    }
    EXPECT_EQ(videos["no-videos"], 0);
    EXPECT_GT(videos["casual"], 0);
    EXPECT_LT(videos["casual"], videos["all-offers"]);
}

TEST_F(AppTest, ErrorsEndWithOne) {
    // A file where the autoplay's report folder would have to be.
    std::ofstream(In("blocker")) << "not a folder";
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "0"},
        {"--no-such-flag"},
        {"--headless", "--frames", "1", "--scene", "no_such_scene"},
        {"--headless", "--frames", "1", "--settings", In("missing.json").string()},
        {"--frames", "1", "--screenshot", In("no/such/folder/shot.png").string()},
        {"--autoplay", "--minutes", "1", "--report", In("blocker/report").string()},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(Run(args), 1) << testing::PrintToString(args);
    }
}

}  // namespace
}  // namespace zeph
