/*
 * Draws from weighted lists and checks what can come out: chances follow the weights, and a list
 * without a positive weight logs an error. The captures are opened before the chooser is built, so
 * they see the error whether building or drawing raises it.
 */
#include "core/RandomByWeight.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <map>

namespace zeph {
namespace {

struct Prize : IRandomWeight {
    int id = 0;
    int weight = 0;
    Prize(int i, int w) : id(i), weight(w) {}
    int Weight() const override { return weight; }
};

// The message ends in the unqualified name of the item type, here Prize.
constexpr const char* kBadWeights = "权重随机配置有问题，请检查:Prize";

TEST(RandomByWeightTest, EmptyListGivesNoneAndLogs) {
    engine::LogCapture log;
    const RandomByWeight<Prize> chooser({});
    EXPECT_EQ(chooser.Random(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kBadWeights));
}

TEST(RandomByWeightTest, AllZeroWeightsLogAndGiveTheFirstItem) {
    engine::LogCapture log;
    const RandomByWeight<Prize> chooser({{7, 0}, {8, 0}});
    const Prize* prize = chooser.Random();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->id, 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kBadWeights));
}

TEST(RandomByWeightTest, DrawsInProportionAndNeverPicksWeightZero) {
    engine::LogCapture log;
    // The negative weight counts as 0: it neither gets drawn nor shrinks the total.
    const RandomByWeight<Prize> chooser({{1, 1}, {2, 0}, {3, 3}, {4, -5}});
    EXPECT_EQ(chooser.TotalWeight(), 4);
    std::map<int, int> counts;
    constexpr int kDraws = 20'000;
    for (int i = 0; i < kDraws; ++i) {
        const Prize* prize = chooser.Random();
        ASSERT_NE(prize, nullptr);
        ++counts[prize->id];
    }
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(counts[4], 0);
    // Expected 5 000 and 15 000; the bounds are more than 10 standard deviations wide.
    EXPECT_NEAR(counts[1], kDraws / 4, 700);
    EXPECT_NEAR(counts[3], kDraws * 3 / 4, 700);
    // Zero and negative weights are no error as long as another item has a positive one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Weightless items stand on both sides of the weighted one, so a draw that slips at either end of
// the range would return id 1 or 3.
TEST(RandomByWeightTest, SingleWeightedItemIsAlwaysChosen) {
    const RandomByWeight<Prize> chooser({{1, 0}, {2, 5}, {3, 0}});
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(chooser.Random()->id, 2);
    }
}

}  // namespace
}  // namespace zeph
