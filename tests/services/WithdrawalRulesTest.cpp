// The fewest daily-benefit videos that can fill a target's bar, as the game adds its steps.
#include "services/WithdrawalRules.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(WithdrawalRules, TheFewestVideosToFillABarFollowTheLargestStep) {
    struct FillCase {
        float randomRatioMax;
        std::optional<std::int32_t> videos;
    };
    const std::vector<FillCase> cases = {
        {0.2f, 5}, {0.08f, 13},          {0.05f, 20},           {0.1f, 10}, {0.3f, 4}, {1.0f, 1},
        {2.5f, 1}, {0.0f, std::nullopt}, {-0.1f, std::nullopt},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.randomRatioMax);
        EXPECT_EQ(WithdrawalRules::VideosToFill({.id = 1,
                                                 .amount = 1,
                                                 .randomRatioMin = 0,
                                                 .randomRatioMax = c.randomRatioMax,
                                                 .number = 1}),
                  c.videos);
        if (!c.videos) {
            continue;
        }
        // The game's own sum of that many largest steps reaches a full bar, one fewer does not.
        float progress = 0;
        for (std::int32_t i = 1; i < *c.videos; ++i) {
            progress += c.randomRatioMax;
        }
        EXPECT_LT(progress, 1.0f);
        EXPECT_GE(progress + c.randomRatioMax, 1.0f - 1e-6f);
    }
}

}  // namespace
}  // namespace services
