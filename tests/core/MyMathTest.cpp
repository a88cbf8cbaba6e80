/*
 * Pins down conversions from double to a 64-bit integer, where a plain cast is undefined for NaN
 * and for values out of range: here the result is held at the type's limits and NaN gives 0. Max
 * is checked too, including a value beyond 32 bits.
 */
#include "core/MyMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zeph {
namespace {

TEST(MyMathTest, CeilToLongRoundsUpAndSaturates) {
    using Limits = std::numeric_limits<std::int64_t>;
    struct Case {
        double value;
        std::int64_t expected;
    };
    // Up means toward positive infinity, so -1.2 gives -1 and not -2, while whole numbers stay as
    // they are.
    const Case cases[] = {
        {1.2, 2},
        {-1.2, -1},
        {3.0, 3},
        {0.0, 0},
        {1e300, Limits::max()},
        {-1e300, Limits::min()},
        {std::numeric_limits<double>::infinity(), Limits::max()},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyMath::CeilToLong(c.value), c.expected) << c.value;
    }
}

TEST(MyMathTest, TruncToLongCutsTowardZeroAndSaturates) {
    using Limits = std::numeric_limits<std::int64_t>;
    EXPECT_EQ(MyMath::TruncToLong(1.8), 1);
    EXPECT_EQ(MyMath::TruncToLong(-1.8), -1);
    EXPECT_EQ(MyMath::TruncToLong(1e300), Limits::max());
    EXPECT_EQ(MyMath::TruncToLong(-1e300), Limits::min());
    EXPECT_EQ(MyMath::TruncToLong(std::nan("")), 0);
}

TEST(MyMathTest, MaxPicksTheLarger) {
    EXPECT_EQ(MyMath::Max(3, 7), 7);
    EXPECT_EQ(MyMath::Max(-3, -7), -3);
    EXPECT_EQ(MyMath::Max(5'000'000'000LL, 1), 5'000'000'000LL);
}

}  // namespace
}  // namespace zeph
