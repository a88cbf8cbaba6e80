/*
 * Tests the draw rules of a reward table against a small fixed pool: which prizes can be drawn,
 * how weights divide the wins, and when a draw state passes to the next round. Pool() and Caps()
 * return fresh tables by value, so a test can change its own copy without affecting another. The
 * drawing calls take the state as const and record nothing in it, so the tests set drawCounts and
 * chipCounts by hand to describe what has already been won. Only UpdateTurntableRewardPoolRound
 * changes a state here, by moving its round on.
 */
#include "config/tables/WinPhoneTurntableRewardsTbl.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zeph {
namespace {

using Prize = WinPhoneTurntableRewardsConfig;

// Chip caps of 100 and 5 phone chips from each of two sign-ins.
WinPhoneMiscTbl Caps() {
    WinPhoneMiscTbl misc;
    misc.list.push_back(
        {.openFunction = true, .huaWeiChipMax = 100, .RMBChipMax = 100, .signPhoneChipStr = "5,5"});
    return misc;
}

// Round 1: a phone prize drawable twice, cash without limit, a second phone kind drawable
// once; round 2: cash only.
WinPhoneTurntableRewardsTbl Pool() {
    WinPhoneTurntableRewardsTbl pool;
    pool.list = {
        {.round = 1,
         .rewardIndex = 0,
         .rewardType = WinPhoneMiscTbl::PHONE_CHIP_1,
         .count = 10,
         .weight = 10,
         .maxDrawCount = 2},
        {.round = 1,
         .rewardIndex = 1,
         .rewardType = WinPhoneMiscTbl::MONEY,
         .count = 5,
         .weight = 10,
         .maxDrawCount = -1},
        {.round = 1,
         .rewardIndex = 2,
         .rewardType = WinPhoneMiscTbl::PHONE_CHIP_2,
         .count = 3,
         .weight = 10,
         .maxDrawCount = 1},
        {.round = 2,
         .rewardIndex = 0,
         .rewardType = WinPhoneMiscTbl::MONEY,
         .count = 1,
         .weight = 10,
         .maxDrawCount = -1},
    };
    return pool;
}

WinPhoneDrawState RoundOne() {
    return {.currentRound = 1};
}

// The slots 200 draws give.
std::set<int> DrawnSlots(const WinPhoneTurntableRewardsTbl& pool, const WinPhoneDrawState& state) {
    std::set<int> slots;
    // With three equal weights a given slot is missed in 200 draws with a chance of (2/3)^200, so
    // a slot absent from the set was not eligible.
    for (int i = 0; i < 200; ++i) {
        const Prize* prize = pool.RandomTurntableReward(state, Caps());
        // A null prize means that nothing could be drawn; recording it as -1 lets a test compare
        // that outcome like any slot.
        slots.insert(prize ? prize->rewardIndex : -1);
    }
    return slots;
}

TEST(WinPhoneTurntableTest, AKindIsFullWhenItsChipsLessTheSignInChipsWouldReachTheCap) {
    const WinPhoneTurntableRewardsTbl pool = Pool();
    WinPhoneDrawState state = RoundOne();
    state.hasSignCount = 2;  // 10 sign-in chips do not count against the cap
    // The prize itself brings 10 chips: 99 - 10 + 10 = 99 stays below the cap of 100, while 100 -
    // 10 + 10 = 100 reaches it and counts as full.
    state.chipCounts[WinPhoneMiscTbl::PHONE_CHIP_1] = 99;
    EXPECT_FALSE(WinPhoneTurntableRewardsTbl::ChipIsFull(pool.list[0], state, Caps()));  // 99
    state.chipCounts[WinPhoneMiscTbl::PHONE_CHIP_1] = 100;
    EXPECT_TRUE(WinPhoneTurntableRewardsTbl::ChipIsFull(pool.list[0], state, Caps()));  // 100
    // The cash prize brings 5: 94 + 5 = 99 still fits, 95 + 5 = 100 does not.
    state.chipCounts[WinPhoneMiscTbl::MONEY] = 94;
    EXPECT_FALSE(WinPhoneTurntableRewardsTbl::ChipIsFull(pool.list[1], state, Caps()));
    state.chipCounts[WinPhoneMiscTbl::MONEY] = 95;  // cash has no sign-in allowance
    EXPECT_TRUE(WinPhoneTurntableRewardsTbl::ChipIsFull(pool.list[1], state, Caps()));
    // Type 9 has no cap to compare with, so the prize counts as not full.
    Prize unknown = pool.list[0];
    unknown.rewardType = 9;
    EXPECT_FALSE(WinPhoneTurntableRewardsTbl::ChipIsFull(unknown, state, Caps()));
}

TEST(WinPhoneTurntableTest, DrawsSkipFullKindsAndPrizesAtTheirDrawLimit) {
    const WinPhoneTurntableRewardsTbl pool = Pool();
    WinPhoneDrawState state = RoundOne();
    EXPECT_EQ(DrawnSlots(pool, state), (std::set<int>{0, 1, 2}));
    // The keys are reward indexes. Slots 0 and 2 are now at their limits of 2 and 1, which leaves
    // slot 1, whose -1 means no limit.
    state.drawCounts = {{0, 2}, {2, 1}};
    EXPECT_EQ(DrawnSlots(pool, state), (std::set<int>{1}));
    // 99 + 5 passes the cash cap, so the last eligible slot drops out too.
    state.chipCounts[WinPhoneMiscTbl::MONEY] = 99;
    EXPECT_EQ(DrawnSlots(pool, state), (std::set<int>{-1}));  // nothing eligible
    // This lookup takes only a round and no state, so it still finds the cash prize when that kind
    // is full.
    EXPECT_EQ(pool.FirstMoneyReward(1), &pool.list[1]);
    state.currentRound = 7;  // a round the table lacks
    EXPECT_EQ(DrawnSlots(pool, state), (std::set<int>{-1}));
}

TEST(WinPhoneTurntableTest, APrizeOfWeightZeroIsNeverDrawnAndTakesNoShareFromAnother) {
    WinPhoneTurntableRewardsTbl pool = Pool();
    pool.list[1].weight = 0;
    EXPECT_EQ(DrawnSlots(pool, RoundOne()), (std::set<int>{0, 2}));
    // With every weight of the round at zero the draw has to return null and not fall back to some
    // prize.
    pool.list[0].weight = 0;
    pool.list[2].weight = 0;
    EXPECT_EQ(DrawnSlots(pool, RoundOne()), (std::set<int>{-1})) << "nothing drawable";
}

TEST(WinPhoneTurntableTest, EachPrizeWinsWithItsShareOfTheWeight) {
    // Weights 1 : 1 : 2 on a seeded generator: no prize gets an extra ticket.
    WinPhoneTurntableRewardsTbl pool = Pool();
    // Small weights make a stray ticket obvious: one extra for slot 0 would give it 2 of 5 wins,
    // 0.4 where 0.25 is expected.
    pool.list[0].weight = 1;
    pool.list[1].weight = 1;
    pool.list[2].weight = 2;
    pool.list[0].maxDrawCount = pool.list[2].maxDrawCount = -1;
    // The fixed seed makes the run repeatable. Over 40,000 draws the standard deviation of a share
    // is at most 0.0025, so the tolerance of 0.01 is four of them or more.
    engine::Random::Seed(15);
    std::map<int, int> wins;
    constexpr int kDraws = 40'000;
    for (int i = 0; i < kDraws; ++i) {
        // The prize is used without a null check because the limits were lifted above and a fresh
        // state has no full kind.
        wins[pool.RandomTurntableReward(RoundOne(), Caps())->rewardIndex] += 1;
    }
    for (const auto& [slot, share] : std::map<int, double>{{0, 0.25}, {1, 0.25}, {2, 0.5}}) {
        EXPECT_NEAR(static_cast<double>(wins[slot]) / kDraws, share, 0.01) << slot;
    }
}

TEST(WinPhoneTurntableTest, ThePoolMovesOnOnlyWhenTheLimitedPrizesOfTheRoundAreUsedUp) {
    const WinPhoneTurntableRewardsTbl pool = Pool();
    EXPECT_EQ(pool.MaxRound(), 3);  // never fewer than three rounds
    WinPhoneDrawState state = RoundOne();
    EXPECT_FALSE(pool.UpdateTurntableRewardPoolRound(state, Caps()));  // nothing drawn yet
    // The limited prizes are used up, but an unlimited prize must also have been drawn at least
    // once before the round ends.
    state.drawCounts = {{0, 2}, {2, 1}};
    EXPECT_FALSE(pool.UpdateTurntableRewardPoolRound(state, Caps()));  // cash not drawn once
    state.drawCounts[1] = 1;
    EXPECT_TRUE(pool.UpdateTurntableRewardPoolRound(state, Caps()));
    EXPECT_EQ(state.currentRound, 2);
    // Reward indexes start again at 0 in round 2, so counts kept from round 1 would be charged to
    // other prizes.
    EXPECT_TRUE(state.drawCounts.empty());
    state.currentRound = 3;
    state.drawCounts = {{0, 5}};
    EXPECT_FALSE(pool.UpdateTurntableRewardPoolRound(state, Caps()));  // the last round stays
    EXPECT_EQ(state.currentRound, 3);
}

TEST(WinPhoneTurntableTest, AFullKindDoesNotHoldTheRoundOpen) {
    const WinPhoneTurntableRewardsTbl pool = Pool();
    WinPhoneDrawState state = RoundOne();
    // Slot 2 has no entry, so its one draw is still open; only its full kind lets the round end.
    state.drawCounts = {{0, 2}, {1, 1}};
    state.chipCounts[WinPhoneMiscTbl::PHONE_CHIP_2] = 98;  // + 3 reaches the cap
    EXPECT_TRUE(pool.UpdateTurntableRewardPoolRound(state, Caps()));
}

TEST(WinPhoneTurntableTest, APrizeOfWeightZeroDoesNotHoldTheRoundOpen) {
    WinPhoneTurntableRewardsTbl pool = Pool();
    pool.list[2].weight = 0;  // limited to one draw, but never drawn
    WinPhoneDrawState state = RoundOne();
    // Slots 0 and 1 have met their conditions, which leaves the weightless slot 2 as the only one
    // that could keep the round open.
    state.drawCounts = {{0, 2}, {1, 1}};
    EXPECT_TRUE(pool.UpdateTurntableRewardPoolRound(state, Caps()));
}

}  // namespace
}  // namespace zeph
