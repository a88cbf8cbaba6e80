// The zeph command line: every flag, the defaults, and the reasons a command line is refused.
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zeph {
namespace {

// Feeds argument lists to the command-line parser and checks the options it returns or the error
// it gives; no app is started. This wrapper takes a vector so that a test can write its arguments
// as a braced list. Tests of accepted lines assert the optional before reading it and print the
// error if it is empty. Refused lines are gathered in one table at the end, each with the part of
// the error it must produce.
std::optional<AppOptions> Parse(const std::vector<std::string_view>& args, std::string& error) {
    return AppOptions::Parse(args, error);
}

TEST(AppOptionsTest, NoArgumentsRunTheDefaultSceneInAWindowUntilQuit) {
    std::string error;
    const auto options = Parse({}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_FALSE(options->help);
    EXPECT_FALSE(options->headless);
    // Zero stands for no frame limit. It cannot be mistaken for a request, because --frames 0 is
    // refused.
    EXPECT_EQ(options->frames, 0);
    EXPECT_TRUE(options->screenshot.empty());
    EXPECT_TRUE(options->dataDir.empty());
    EXPECT_TRUE(options->scene.empty());
    EXPECT_TRUE(options->settingsFile.empty());
    EXPECT_FALSE(options->autoplay);
    // The session length has its default even while autoplay is off, so --autoplay alone plays 60
    // minutes.
    EXPECT_EQ(options->minutes, 60);
    EXPECT_TRUE(options->report.empty());
    EXPECT_EQ(options->startDate, AppOptions::kDefaultStartDate);
    EXPECT_EQ(options->player, PlayerKind::AllOffers);
    EXPECT_FALSE(options->manySeeds);
    EXPECT_EQ(options->jobs, 1);
}

TEST(AppOptionsTest, EveryFlagSetsItsOption) {
    std::string error;
    const auto options = Parse({"--headless", "--frames", "600", "--data-dir", "/tmp/d", "--scene",
                                "host_demo", "--settings", "release.json"},
                               error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 600);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->scene, "host_demo");
    EXPECT_EQ(options->settingsFile, "release.json");
    // Both spellings are tried after another option, so help need not come first on the line.
    for (std::string_view help : {"--help", "-h"}) {
        const auto asked = Parse({"--frames", "2", help}, error);
        ASSERT_TRUE(asked) << error;
        EXPECT_TRUE(asked->help) << help;
    }
}

TEST(AppOptionsTest, TheAutoplayRunsWithoutAWindowForItsMinutesSeedAndReport) {
    std::string error;
    const auto options =
        Parse({"--autoplay", "--minutes", "5", "--seed", "0", "--report", "out"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->autoplay);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->minutes, 5);
    EXPECT_EQ(options->seed, 0u);
    EXPECT_EQ(options->report, "out");
}

TEST(AppOptionsTest, TheAutoplayTakesItsStartDateAndPlayerKind) {
    // std::pair deduces const char* from the literals, so names of different lengths give pairs of
    // one type that can share a list.
    for (const auto& [name, kind] :
         {std::pair{"all-offers", PlayerKind::AllOffers},
          std::pair{"no-videos", PlayerKind::NoVideos}, std::pair{"casual", PlayerKind::Casual}}) {
        std::string error;
        // 2028 is a leap year, so February 29 is a real date, and 23:59:59 is the last second of
        // its day.
        const auto options =
            Parse({"--autoplay", "--player", name, "--start-date", "2028-02-29 23:59:59"}, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->player, kind) << name;
        // The name has to survive the way back from the kind, as the same words are used for both
        // directions.
        EXPECT_EQ(PlayerKindName(kind), name);
        EXPECT_EQ(options->startDate, "2028-02-29 23:59:59");
    }
}

TEST(AppOptionsTest, ManySeedsPlayAutoplaySessionsIntoTheReportFolder) {
    std::string error;
    const auto options =
        Parse({"--seeds", "3-7", "--jobs", "4", "--report", "out", "--minutes", "2"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->manySeeds);
    EXPECT_TRUE(options->autoplay);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->firstSeed, 3u);
    EXPECT_EQ(options->lastSeed, 7u);
    EXPECT_EQ(options->jobs, 4);
    // A range of one seed is accepted, because the rule is A <= B and not A < B.
    const auto single = Parse({"--seeds", "5-5", "--report", "out"}, error);
    ASSERT_TRUE(single) << error;
    EXPECT_EQ(single->firstSeed, single->lastSeed);
}

TEST(AppOptionsTest, TheGalleryIsDrawnInNormalModeUnlessAuditModeIsAskedFor) {
    std::string error;
    const auto normal = Parse({"--headless", "--gallery", "out"}, error);
    ASSERT_TRUE(normal) << error;
    EXPECT_EQ(normal->gallery, "out");
    EXPECT_FALSE(normal->audit);
    const auto audit = Parse({"--headless", "--audit", "--gallery", "out"}, error);
    // --audit stands before --gallery here, so whether the two go together can be judged only
    // after the whole line is read.
    ASSERT_TRUE(audit) << error;
    EXPECT_EQ(audit->gallery, "out");
    EXPECT_TRUE(audit->audit);
}

TEST(AppOptionsTest, AScreenshotIsTakenWithoutAWindow) {
    std::string error;
    // --headless is left out on purpose: asking for a screenshot is enough to turn it on.
    const auto options = Parse({"--frames", "60", "--screenshot", "shot.png"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->screenshot, "shot.png");
    EXPECT_TRUE(options->headless);
}

TEST(AppOptionsTest, ACommandLineThatDoesNotFitIsRefusedWithTheReason) {
    struct Case {
        std::vector<std::string_view> args;
        // Only a part is compared, so the wording around it may change without breaking the case.
        const char* reason;  // part of the error
    };
    // Each line breaks one rule and fits otherwise, so that another refusal does not hide the one
    // meant: the bad --seeds ranges carry a --report, and only 1-2 goes without it. The edges are
    // covered too: 12x has a good start but a trailing letter, 99999999999 does not fit a 32-bit
    // int, and 2027-02-30 has the right form but names no real day. An empty value counts as a
    // missing one.
    const Case cases[] = {
        {{"--window"}, "unknown option --window"},
        {{"headless"}, "unknown option headless"},
        {{"--frames"}, "--frames needs a value"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--frames", "0"}, "whole number from 1, not 0"},
        {{"--frames", "-5"}, "whole number from 1, not -5"},
        {{"--frames", "12x"}, "whole number from 1, not 12x"},
        {{"--frames", "99999999999"}, "whole number from 1"},
        {{"--scene", "../main"}, "layout name"},
        {{"--scene", "main scene"}, "layout name"},
        {{"--minutes", "0"}, "--minutes needs a whole number from 1, not 0"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0, not -1"},
        {{"--report"}, "--report needs a value"},
        {{"--start-date", "2027-01-04"}, "--start-date needs a local time"},
        {{"--start-date", "2027-02-30 08:00:00"}, "not 2027-02-30 08:00:00"},
        {{"--player", "greedy"}, "--player needs all-offers, no-videos or casual, not greedy"},
        {{"--seeds", "7-3", "--report", "d"}, "--seeds needs A-B, whole numbers with A <= B"},
        {{"--seeds", "7", "--report", "d"}, "not 7"},
        {{"--seeds", "1-x", "--report", "d"}, "not 1-x"},
        {{"--seeds", "1-2"}, "--seeds needs --report DIR"},
        {{"--jobs", "0"}, "--jobs needs a whole number from 1, not 0"},
        {{"--headless", "--audit"}, "--audit is for the gallery"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left by an earlier one cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error).has_value()) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.reason << ": " << error;
    }
}

}  // namespace
}  // namespace zeph
