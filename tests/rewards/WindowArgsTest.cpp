#include "engine/log/Log.h"
#include "rewards/GetBoxView.h"
#include "rewards/GetFreeEnergyView.h"
#include "rewards/GetMoneyView.h"
#include "rewards/RewardView.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zeph::test {
namespace {

TEST(WindowArgsTest, AMoneyOfferComesBackAsItWasPackedWithItsActionsInPlace) {
    int closed = 0;
    int got = 0;
    const GetMoneyView::Args offer{.coins = 300,
                                   .type = EGetMoneyType::Merge,
                                   .onClose = [&closed] { ++closed; },
                                   .onGet = [&got] { ++got; }};
    const UIArgs packed = offer.Pack();
    EXPECT_TRUE(packed.Holds<std::int64_t>(0));
    EXPECT_EQ(packed.Get<EGetMoneyType>(1), EGetMoneyType::Merge);
    EXPECT_FALSE(packed.Has(4)) << "an empty action is packed as none";
    engine::LogCapture log;
    const GetMoneyView::Args read = GetMoneyView::Args::Unpack(packed);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(read.coins, 300);
    EXPECT_EQ(read.type, EGetMoneyType::Merge);
    ASSERT_TRUE(read.onClose && read.onGet);
    EXPECT_FALSE(read.onAdGet);
    read.onClose();
    read.onGet();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(got, 1);
}

TEST(WindowArgsTest, UnpackingKeepsTheCountWithinBoundsAndLogsAMissingOne) {
    struct Case {
        const char* what;
        UIArgs args;
        std::int64_t coins;
        int errors;
    };
    const Case cases[] = {
        {"32-bit count", UIArgs{7}, 7, 0},
        {"negative count", UIArgs{std::int64_t{-5}}, 0, 0},
        {"huge count", UIArgs{std::int64_t{1} << 40}, RewardWindow::kMaxCount, 0},
        {"no count", UIArgs{}, 0, 1},
        {"count of another type", UIArgs{true}, 0, 1},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(GetMoneyView::Args::Unpack(c.args).coins, c.coins) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.what;
    }
}

TEST(WindowArgsTest, AConfirmationComesBackAsItWasPacked) {
    const RewardView::Args shown{.type = ERewardType::Money, .count = 40, .fromAd = true};
    const RewardView::Args read = RewardView::Args::Unpack(shown.Pack());
    EXPECT_EQ(read.type, ERewardType::Money);
    EXPECT_EQ(read.count, 40);
    EXPECT_TRUE(read.fromAd);
    engine::LogCapture log;
    EXPECT_FALSE(RewardView::Args::Unpack(UIArgs{ERewardType::Energy, 3}).fromAd);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "fromAd is optional";
}

TEST(WindowArgsTest, EnergyAndBoxOffersComeBackAsPackedAndBoxesStayWithinTheirBound) {
    int closed = 0;
    const GetFreeEnergyView::Args energy{
        .free = true, .count = 12, .onClose = [&closed] { ++closed; }};
    const GetFreeEnergyView::Args readEnergy = GetFreeEnergyView::Args::Unpack(energy.Pack());
    EXPECT_TRUE(readEnergy.free);
    EXPECT_EQ(readEnergy.count, 12);
    EXPECT_FALSE(readEnergy.onTake);
    ASSERT_TRUE(readEnergy.onClose);
    readEnergy.onClose();
    EXPECT_EQ(closed, 1);

    const GetBoxView::Args boxes{.free = false, .count = GetBoxView::kMaxBoxes + 1};
    const GetBoxView::Args readBoxes = GetBoxView::Args::Unpack(boxes.Pack());
    EXPECT_FALSE(readBoxes.free);
    EXPECT_EQ(readBoxes.count, GetBoxView::kMaxBoxes);
}

}  // namespace
}  // namespace zeph::test
