/*
 * Checks that addition and subtraction stop at the limits of their integer type instead of
 * wrapping round. One table covers 32-bit signed values with both operations per row; the second
 * test covers 64-bit and unsigned types and use at compile time.
 */
#include "engine/math/SaturatingMath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using engine::SaturatingMath;

namespace {

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

}  // namespace

TEST(SaturatingMathTest, SumsAndDifferencesStopAtTheLimitTheyPass) {
    // The rows stand on both sides of the limit: 0 - kLeast is 2147483648, one too many, and is
    // held at kMost, while -1 - kLeast is exactly kMost and needs no clamping.
    const struct {
        std::int32_t a;
        std::int32_t b;
        std::int32_t sum;
        std::int32_t difference;
    } cases[] = {
        {2, 3, 5, -1},
        {kMost, 1, kMost, kMost - 1},
        {kMost, kMost, kMost, 0},
        {kLeast, -1, kLeast, kLeast + 1},
        {kLeast, 1, kLeast + 1, kLeast},
        {0, kLeast, kLeast, kMost},
        {-1, kLeast, kLeast, kMost},
        {kMost, kLeast, -1, kMost},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaturatingMath::Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingMath::Subtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(SaturatingMathTest, WiderAndUnsignedTypesStopAtTheirOwnLimits) {
    constexpr std::int64_t kMost64 = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast64 = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(SaturatingMath::Add(kMost64, std::int64_t{1}), kMost64);
    EXPECT_EQ(SaturatingMath::Subtract(std::int64_t{0}, kLeast64), kMost64);
    EXPECT_EQ(SaturatingMath::Subtract(kLeast64 + 5, std::int64_t{6}), kLeast64);
    // The true sum, 4,400,000,000, is above the 32-bit maximum of 4,294,967,295.
    EXPECT_EQ(SaturatingMath::Add(std::uint32_t{4'000'000'000}, std::uint32_t{400'000'000}),
              std::numeric_limits<std::uint32_t>::max());
    // The lower limit of an unsigned type is zero; plain subtraction would wrap to 4294967294.
    EXPECT_EQ(SaturatingMath::Subtract(std::uint32_t{3}, std::uint32_t{5}), 0u);
    static_assert(SaturatingMath::Add(kMost, 1) == kMost, "usable in constant expressions");
}
