// Many sessions side by side: percentiles, the players' rows and the per-minute bands, from
// session reports written into temporary folders as the sessions write them.
#include "app/AutoplayDistribution.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// Checks the statistics drawn from many game sessions, from a bare percentile up to the finished
// CSV and JSON texts. The fixture writes a report folder, Read turns that folder with a seed and
// an exit status into one session, and Add collects it. PlayersCsv and DistributionJson are then
// called on the filled distribution, and their text is split or parsed again, so the tests depend
// on the format as well as on the figures.
TEST(AutoplayDistributionTest, PercentilesInterpolateBetweenTheNearestValues) {
    struct Case {
        std::vector<double> values;
        double fraction;
        double expected;
    };
    // The rank is the fraction times (count - 1) in the sorted values: for four values at 0.5 it
    // is 1.5, halfway between 2 and 3, hence 2.5. Input may be unsorted, and an empty list gives
    // 0.
    const Case cases[] = {
        {{}, 0.5, 0},      {{7}, 0.1, 7},     {{3, 1, 2}, 0.5, 2}, {{1, 2, 3, 4}, 0.5, 2.5},
        {{0, 10}, 0.1, 1}, {{0, 10}, 0.9, 9}, {{5, 1, 9}, 0, 1},   {{5, 1, 9}, 1, 9},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(AutoplayDistribution::Percentile(c.values, c.fraction), c.expected)
            << testing::PrintToString(c.values) << " at " << c.fraction;
    }
}

class AutoplayDistributionFiles : public testing::Test {
protected:
    // Writes a session's report: `cash` yuan and `videos` at each minute, the cash-outs given
    // (JSON), `cashedOut` yuan in all, the first at minute `first` ("null": none).
    fs::path Session(unsigned seed, const std::vector<double>& cash, const std::vector<int>& videos,
                     const std::string& cashOuts, double cashedOut, const char* first = "null") {
        // The folder name is built from the seed, so two sessions of one test need different
        // seeds.
        const fs::path folder = _folder.Path() / ("seed-" + std::to_string(seed));
        fs::create_directories(folder);
        std::ofstream timeline(folder / "timeline.csv");
        timeline << "minute,battle_level,cash_yuan,cashed_out_yuan,videos\n";
        for (std::size_t i = 0; i < cash.size(); ++i) {
            // Minutes count from 1, and the battle level is simply the seed, which makes the
            // sessions easy to tell apart. `videos` must be as long as `cash`.
            timeline << i + 1 << ',' << seed << ',' << cash[i] << ",0.00," << videos[i] << '\n';
        }
        // The last video count is the total and also a divisor, so `videos` must not be empty and
        // must not end in 0.
        std::ofstream(folder / "summary.json")
            << "{\"minutes\": " << cash.size()
            << ", \"player\": \"casual\", \"battleLevel\": " << seed
            << ", \"videos\": " << videos.back() << ", \"cashYuan\": \"1.00\", "
            << "\"cashedOutYuan\": " << cashedOut
            << ", \"cashedOutYuanPerVideo\": " << cashedOut / videos.back()
            << ", \"cashOuts\": " << cashOuts << ", \"firstCashOutMinute\": " << first << "}";
        return folder;
    }

    zeph_test::TempFolder _folder;
};

TEST_F(AutoplayDistributionFiles, EverySessionIsOneRowWithItsCashOuts) {
    AutoplayDistribution distribution;
    distribution.Add(AutoplayDistribution::Read(
        Session(4, {1, 2}, {3, 6}, R"([{"minute": 1.5, "yuan": 0.3}, {"minute": 2, "yuan": 1}])",
                1.3, "1.5"),
        4, 0));
    // Nothing was written for seed 5, so Read finds no report there and only the seed and exit
    // status can be filled in.
    distribution.Add(AutoplayDistribution::Read(_folder.Path() / "seed-5", 5, 139));
    std::vector<std::string> lines;
    std::istringstream csv(distribution.PlayersCsv());
    for (std::string line; std::getline(csv, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("seed,exit_status,player,minutes,battle_level,", 0), 0u);
    // Cash-outs share one field as minute:yuan pairs split by spaces, with two decimals for the
    // minute and four for the yuan.
    EXPECT_EQ(lines[1], "4,0,casual,2,4,0,0,0,0,1.00,1.3000,1.50:0.3000 2.00:1.0000,1.50,6,0,0");
    EXPECT_EQ(lines[2].rfind("5,139,,", 0), 0u) << "a session that failed keeps its row";
}

TEST_F(AutoplayDistributionFiles, TheBandsSpanTheSessionsAtEveryMinute) {
    AutoplayDistribution distribution;
    distribution.Add(AutoplayDistribution::Read(Session(1, {0, 1, 2}, {1, 2, 3}, "[]", 0), 1, 0));
    distribution.Add(AutoplayDistribution::Read(
        Session(2, {0, 3, 6}, {2, 4, 6}, R"([{"minute": 1.25, "yuan": 0.3}])", 0.3, "1.25"), 2, 0));
    // The exit status 1 marks this session as failed although its report is complete. Were its
    // nines counted, the median cash of minute 3 would be 6 instead of 4.
    distribution.Add(AutoplayDistribution::Read(Session(3, {9, 9, 9}, {9, 9, 9}, "[]", 0), 3, 1));
    const engine::Json json = engine::Json::parse(distribution.DistributionJson());
    EXPECT_EQ(json["player"], "casual");
    EXPECT_EQ(json["failedSessions"], 1) << "the failed session is left out of the bands";
    EXPECT_EQ(json["minutes"], 3);
    const engine::Json& cash = json["series"]["cash_yuan"];
    // With two sessions the median is their midpoint: 0 and 0, 1 and 3, 2 and 6 give 0, 2 and 4.
    EXPECT_EQ(cash["median"], engine::Json::parse("[0.0, 2.0, 4.0]"));
    // Minute 3 holds 2 and 6, so p10 is 2 + 0.1 x 4 = 2.4.
    EXPECT_DOUBLE_EQ(cash["p10"][2].get<double>(), 2.4);
    EXPECT_DOUBLE_EQ(cash["p90"][2].get<double>(), 5.6);
    EXPECT_EQ(json["series"]["videos"]["median"], engine::Json::parse("[1.5, 3.0, 4.5]"));
    const engine::Json& figures = json["perSession"];
    // A session whose first cash-out is null is left out of this figure rather than counted as 0,
    // so the median is the other session's 1.25.
    EXPECT_EQ(figures["firstCashOutMinute"]["sessions"], 1);
    EXPECT_DOUBLE_EQ(figures["firstCashOutMinute"]["median"].get<double>(), 1.25);
    // 0.3 yuan in three minutes is 6 yuan an hour; the other session cashed out nothing.
    EXPECT_DOUBLE_EQ(figures["cashedOutYuanPerHour"]["p90"].get<double>(), 5.4);
    EXPECT_DOUBLE_EQ(figures["cashedOutYuanPerHour"]["mean"].get<double>(), 3.0);
    EXPECT_DOUBLE_EQ(figures["battleLevel"]["median"].get<double>(), 1.5);
}

}  // namespace
}  // namespace zeph
