/*
 * Round trips between a reward window's typed Args and the positional UIArgs it is opened with.
 * Pack puts each field in a fixed slot and Unpack reads the slots back, so both sides must agree
 * on order and stored type. The tests call the two directly, with no scene or window, then compare
 * the fields, run the returned actions and count logged errors. The actions capture local counters
 * by reference, so they may run only inside the test that made them.
 */
#include "engine/log/Log.h"
#include "grid/GridWindows.h"
#include "player/MoneyWindow.h"
#include "rewards/AdRewardView.h"
#include "rewards/GetBoxView.h"
#include "rewards/GetFreeEnergyView.h"
#include "rewards/GetMoneyView.h"
#include "rewards/RewardView.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace zeph::test {
namespace {

// Slots run coins, type, onClose, onGet, onAdGet. The unset onAdGet would be slot 4, and Has(4)
// must be false so that the reader gets an empty action instead of one it might call.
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
    // Stops the test here if either action is lost, because both are called below.
    ASSERT_TRUE(read.onClose && read.onGet);
    EXPECT_FALSE(read.onAdGet);
    read.onClose();
    read.onGet();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(got, 1);
}

// Out-of-range counts are clamped silently: -5 becomes 0 and 2^40 becomes kMaxCount. Only a slot
// that is absent or holds a non-count type, such as a bool, logs one error and falls back to 0. A
// plain int is accepted beside the 64-bit form that Pack writes.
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
        // Declared inside the loop so that each case counts only its own errors.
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
    // Two arguments leave the third slot absent, which must read as false without an error.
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

    // One box over the limit must come back as exactly kMaxBoxes.
    const GetBoxView::Args boxes{.free = false, .count = GetBoxView::kMaxBoxes + 1};
    const GetBoxView::Args readBoxes = GetBoxView::Args::Unpack(boxes.Pack());
    EXPECT_FALSE(readBoxes.free);
    EXPECT_EQ(readBoxes.count, GetBoxView::kMaxBoxes);
}

// The grid and the player record open reward windows from below their floor through copies of
// the windows' arguments; each copy packs what the window's own Args reads back, error-free.
TEST(WindowArgsTest, TheCopiesBelowTheWindowsFloorPackWhatTheWindowsRead) {
    int closed = 0;
    int got = 0;
    int adGot = 0;
    const MoneyWindow::Args money{.coins = 120,
                                  .type = EGetMoneyType::Board,
                                  .onClose = [&closed] { ++closed; },
                                  .onGet = [&got] { ++got; },
                                  .onAdGet = [&adGot] { ++adGot; }};
    // Stays in scope to the end of the test, so the final check covers every Unpack below.
    engine::LogCapture log;
    const GetMoneyView::Args readMoney = GetMoneyView::Args::Unpack(money.Pack());
    EXPECT_EQ(readMoney.coins, 120);
    EXPECT_EQ(readMoney.type, EGetMoneyType::Board);
    ASSERT_TRUE(readMoney.onClose && readMoney.onGet && readMoney.onAdGet);
    using Counts = std::array<int, 3>;  // closes, plain takes, video takes
    const auto counts = [&] { return Counts{closed, got, adGot}; };
    // Each action has its own counter and runs alone, so two swapped slots would raise the wrong
    // one.
    readMoney.onGet();
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(counts(), (Counts{0, 1, 0}));
    readMoney.onAdGet();
    EXPECT_EQ(counts(), (Counts{0, 1, 1}));
    readMoney.onClose();
    EXPECT_EQ(counts(), (Counts{1, 1, 1}));
    const GetMoneyView::Args plain =
        GetMoneyView::Args::Unpack(AuditMoneyWindow::Args{.coins = 5}.Pack());
    EXPECT_EQ(plain.coins, 5);
    EXPECT_FALSE(plain.onClose || plain.onGet || plain.onAdGet) << "no action is packed as none";

    // Both values are tried, since a flag that was dropped and defaulted would still match one of
    // them.
    for (const bool free : {true, false}) {
        const GetFreeEnergyView::Args energy = GetFreeEnergyView::Args::Unpack(
            GridWindows::EnergyWindow::Args{.free = free, .count = 9}.Pack());
        EXPECT_EQ(energy.free, free);
        EXPECT_EQ(energy.count, 9);
    }
    const AdRewardView::Args ad = AdRewardView::Args::Unpack(
        GridWindows::AdRewardWindow::Args{.type = ERewardType::Money, .count = 4}.Pack());
    EXPECT_EQ(ad.type, ERewardType::Money);
    EXPECT_EQ(ad.count, 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace zeph::test
