/*
 * Checks the random number helpers by sampling, since single draws cannot be predicted. The
 * integer tests hand a draw function to one shared helper, which gathers the values seen for each
 * range and compares the set with the expected span. Floats are checked for bounds and spread,
 * GUIDs for their form, and seeds by comparing whole sequences.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <vector>

using engine::Random;

namespace {

struct IntRange {
    int from;
    int to;
    int low;   // smallest value expected
    int high;  // largest value expected
};

// Draws `draws` values of each range and expects exactly the values from low to high.
void ExpectDrawsCover(std::span<const IntRange> cases, int (*draw)(int, int), int draws) {
    // The number of draws must be large against the width of the range, or a value may be missed
    // by chance: 20,000 draws over 0 to 99 give each value about 200 hits.
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < draws; ++i) {
            seen.insert(draw(c.from, c.to));
        }
        EXPECT_EQ(*seen.begin(), c.low) << c.from << ".." << c.to;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.from << ".." << c.to;
        // With both ends already matched, the size proves there is no gap: lowest 0, highest 2 and
        // three distinct values can only be 0, 1 and 2.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1));
    }
}

}  // namespace

TEST(RandomTest, InclusiveRangesReachBothEndsAndNothingElse) {
    // A reversed range such as 5..3 yields its first argument. The last row ends at the largest
    // int, where computing "to + 1" would overflow.
    const IntRange cases[] = {{0, 2, 0, 2},
                              {-3, 3, -3, 3},
                              {1, 1, 1, 1},
                              {5, 3, 5, 5},
                              {INT32_MAX - 1, INT32_MAX, INT32_MAX - 1, INT32_MAX}};
    ExpectDrawsCover(cases, &Random::RangeInclusive, 2'000);
}

TEST(RandomTest, ExclusiveRangesNeverReachTheUpperEnd) {
    // Empty (3..3) and reversed (5..2) ranges have no value below the upper end, so they yield the
    // first argument.
    const IntRange cases[] = {{0, 3, 0, 2}, {-2, 2, -2, 1}, {0, 1, 0, 0},
                              {3, 3, 3, 3}, {5, 2, 5, 5},   {0, 100, 0, 99}};
    ExpectDrawsCover(cases, &Random::RangeExclusive, 20'000);
}

TEST(RandomTest, FloatRangesStayWithinBothEnds) {
    const struct {
        float from;
        float to;
    } cases[] = {{0.f, 1.f}, {-2.5f, 2.5f}, {3.f, 3.f}, {1.f, 0.f}};
    for (const auto& c : cases) {
        const float low = std::min(c.from, c.to);
        const float high = std::max(c.from, c.to);
        // Both trackers start at the opposite end, so any draw inside the range can move them.
        float smallest = high;
        float largest = low;
        for (int i = 0; i < 10'000; ++i) {
            const float value = Random::RangeFloat(c.from, c.to);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        // The draws spread over the range rather than sticking to one value.
        EXPECT_LE(smallest, low + (high - low) * 0.01f) << c.from << ".." << c.to;
        // The margin is one hundredth of the width: for -2.5..2.5 it is 0.05, so some draw must
        // reach 2.45. For 3..3 it is zero.
        EXPECT_GE(largest, high - (high - low) * 0.01f) << c.from << ".." << c.to;
    }
}

TEST(RandomTest, ASeedRepeatsTheSequence) {
    const auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 16; ++i) {
            values.push_back(Random::RangeExclusive(0, 1'000'000));
        }
        return values;
    };
    Random::Seed(99);
    const auto first = draw();
    Random::Seed(99);
    EXPECT_EQ(draw(), first);
    Random::Seed(100);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, GuidsAreThirtyTwoLowerCaseHexDigitsOfARandomVersion) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = Random::NewGuid();
        ASSERT_EQ(guid.size(), 32u) << guid;
        EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << guid;
        // In the 32 digits without dashes, index 12 is the version (4 means random) and index 16
        // carries the variant, whose top bits 10 allow only 8, 9, a or b.
        EXPECT_EQ(guid[12], '4') << guid;
        EXPECT_NE(std::string("89ab").find(guid[16]), std::string::npos) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(RandomTest, SecureDrawsDoNotDependOnTheSharedSeed) {
    Random::Seed(1);
    const std::uint32_t first = Random::SecureUInt32();
    // Seeding again with the same value would repeat the first number if the secure draw used the
    // seeded generator.
    Random::Seed(1);
    EXPECT_NE(Random::SecureUInt32(), first);
}
