// Exit statuses of the zeph executable, run in-process as main runs it: done, refused command
// lines, no display, and the errors that stop it before or after the frames.
#include "app/App.h"

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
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

TEST_F(AppTest, AWindowWithoutADisplayEndsWithTheNoDisplayStatus) {
    EXPECT_EQ(Run({"--frames", "1"}), App::kExitNoDisplay);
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
