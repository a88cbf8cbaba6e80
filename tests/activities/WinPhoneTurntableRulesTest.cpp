// The turntable's rules on a player record over small tables, on a frozen clock and a seeded
// generator: the day's turns, the draw limits and round advance, the chip caps and the sign-in.
#include "activities/winphone/WinPhoneTurntable.h"
#include "config/tables/WinPhoneMiscTbl.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "player/PlayerData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "player/WinPhoneData.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <set>

namespace zeph {
namespace {

using Outcome = WinPhoneTurntable::Outcome;

// Prize kinds used below.
constexpr int kPhone = WinPhoneMiscTbl::PHONE_CHIP_1;
constexpr int kCash = WinPhoneMiscTbl::MONEY;
constexpr int kAir = WinPhoneMiscTbl::AIR_CHIP;

// The record and both tables belong to the fixture, and the rules work on them directly: a test
// may change a turn count, a date or a switch after making the rules, and the next call sees it.
class WinPhoneTurntableRulesTest : public testing::Test {
protected:
    void SetUp() override {
        // The clock is frozen before the record's Init, which stamps the sign-in time from it, one
        // day back.
        engine::Clock::SetNow(*engine::Clock::FromLocal({2026, 3, 10, 12, 0, 0}));
        // A fixed seed makes the draws repeatable. Round 1 ending within ten turns depends on the
        // luck of the draws, so another seed, or an extra draw before the spins, can change
        // whether that test passes.
        engine::Random::Seed(15);
        misc.list.push_back({.openFunction = true,
                             .huaWeiChipMax = 100,
                             .RMBChipMax = 100,
                             .signPhoneChipStr = "5,10"});
        // Round 1: phone (twice), cash (no limit), air (once), a prize of weight 0; round 2:
        // cash and phone without limits; round 3: cash.
        pool.list = {
            {.round = 1,
             .rewardIndex = 0,
             .rewardType = kPhone,
             .count = 30,
             .weight = 10,
             .maxDrawCount = 2},
            {.round = 1,
             .rewardIndex = 1,
             .rewardType = kCash,
             .count = 5,
             .weight = 10,
             .maxDrawCount = -1},
            {.round = 1,
             .rewardIndex = 2,
             .rewardType = kAir,
             .count = 7,
             .weight = 10,
             .maxDrawCount = 1},
            {.round = 1,
             .rewardIndex = 3,
             .rewardType = kAir,
             .count = 50,
             .weight = 0,
             .maxDrawCount = 5},
            {.round = 2,
             .rewardIndex = 0,
             .rewardType = kCash,
             .count = 2,
             .weight = 10,
             .maxDrawCount = -1},
            {.round = 2,
             .rewardIndex = 1,
             .rewardType = kPhone,
             .count = 1,
             .weight = 10,
             .maxDrawCount = -1},
            {.round = 3,
             .rewardIndex = 0,
             .rewardType = kCash,
             .count = 1,
             .weight = 10,
             .maxDrawCount = -1},
        };
        player.WinPhoneTurnCount = PlayerData::kDailyWinPhoneTurns;
        player.WinPhoneData->Init();
        player.SevenGoalDatas->Init();
        // The event began the day before the frozen date, so it is open and on its second day.
        player.SevenGoalDatas->StartTime = "2026-03-09";
    }
    // The frozen time is global and would otherwise leak into the tests that run after this one.
    void TearDown() override { engine::Clock::UseSystemClock(); }

    // The result refers to the fixture's members and keeps no progress of its own that the tests
    // rely on, so a new one can be made at any point and goes on from the same record.
    WinPhoneTurntable Rules() { return WinPhoneTurntable(player, pool, misc); }

    WinPhoneMiscTbl misc;
    WinPhoneTurntableRewardsTbl pool;
    PlayerData player;
};

TEST_F(WinPhoneTurntableRulesTest, TheFirstTurnIsFreeAndEachTurnIsSpentOnlyBySpinning) {
    WinPhoneTurntable rules = Rules();
    EXPECT_TRUE(rules.NextTurnIsFree());
    ASSERT_EQ(rules.Turn().outcome, Outcome::Spun);
    EXPECT_EQ(rules.TurnsLeft(), 9);
    EXPECT_FALSE(rules.NextTurnIsFree()) << "the later turns need the video";
    // Nine spins, from 8 left down to 0, which with the free one make the ten in PlayCount.
    for (int left = 8; left >= 0; --left) {
        ASSERT_EQ(rules.Turn().outcome, Outcome::Spun);
        EXPECT_EQ(rules.TurnsLeft(), left);
    }
    EXPECT_EQ(player.WinPhoneData->PlayCount, 10);
    // The eleventh attempt is refused before anything is counted, so neither the turns nor
    // PlayCount move.
    EXPECT_EQ(rules.Turn().outcome, Outcome::NoTurns);
    EXPECT_EQ(rules.TurnsLeft(), 0) << "never below zero";
    EXPECT_EQ(player.WinPhoneData->PlayCount, 10);

    // Turns are put back first; with none left, a refusal could not show that a closed event costs
    // nothing.
    player.WinPhoneTurnCount = 3;
    player.SevenGoalDatas->StartTime = "2026-03-11";  // the event starts tomorrow
    EXPECT_FALSE(rules.IsOpen());
    EXPECT_EQ(rules.Turn().outcome, Outcome::NotOpen);
    EXPECT_EQ(rules.TurnsLeft(), 3) << "a spin that cannot happen spends no turn";
    misc.list[0].openFunction = false;
    // The start date is valid again, so only the switch in the table can be what closes the
    // turntable now.
    player.SevenGoalDatas->StartTime = "2026-03-09";
    EXPECT_EQ(rules.Turn().outcome, Outcome::NotOpen);
    EXPECT_EQ(rules.TurnsLeft(), 3);
}

TEST_F(WinPhoneTurntableRulesTest, DrawLimitsHoldAndTheRoundMovesOnWhenTheLimitedPrizesAreUsed) {
    WinPhoneTurntable rules = Rules();
    std::set<int> drawn;
    bool advanced = false;
    while (player.WinPhoneData->CurrentRound == 1) {
        // A refused turn would leave the round at 1 and the loop would never end, so running out
        // of turns has to stop the test.
        ASSERT_GT(player.WinPhoneTurnCount, 0) << "round 1 should end within ten turns";
        const WinPhoneTurntable::Spin spin = rules.Turn();
        ASSERT_EQ(spin.outcome, Outcome::Spun);
        ASSERT_TRUE(spin.prize);
        EXPECT_EQ(spin.prize->round, 1) << "the prize shown is the one drawn, from round 1";
        // This prize also has a draw limit of 5, which is never used up, yet the round still has
        // to end: a prize that cannot be drawn must not hold it back.
        EXPECT_NE(spin.prize->rewardIndex, 3) << "weight 0 is never drawn";
        drawn.insert(spin.prize->rewardIndex);
        // Each spin overwrites the flag, so after the loop it holds the answer of the last spin,
        // the one that left round 1.
        advanced = spin.roundAdvanced;
    }
    EXPECT_TRUE(advanced) << "the spin that used up the round reports the advance";
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(player.WinPhoneData->CurrentRound, 2);
    // Draws are counted by prize index, and the indexes start at 0 again in each round, so counts
    // left over from round 1 would be charged to the prizes of round 2.
    EXPECT_TRUE(player.WinPhoneData->DrawCountList.empty());
    EXPECT_EQ(player.WinPhoneData->PhoneChipCount1, 60) << "twice 30: the limit of 2";
    EXPECT_EQ(player.WinPhoneData->AIRChipCount, 7) << "once: the limit of 1";
    ASSERT_EQ(rules.RoundPrizes().size(), 2u);
    EXPECT_EQ(rules.RoundPrizes()[0]->round, 2);

    // Round 2 holds no limited prize: drawn once each, it moves on to the last round, which
    // never moves.
    player.WinPhoneTurnCount = PlayerData::kDailyWinPhoneTurns;
    // The second condition ends the loop if the round gets stuck, and the check after it then
    // fails instead of the test hanging.
    while (player.WinPhoneData->CurrentRound == 2 && player.WinPhoneTurnCount > 0) {
        rules.Turn();
    }
    EXPECT_EQ(player.WinPhoneData->CurrentRound, 3);
    player.WinPhoneTurnCount = 5;
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(rules.Turn().roundAdvanced);
    }
    EXPECT_EQ(player.WinPhoneData->CurrentRound, 3);
}

TEST_F(WinPhoneTurntableRulesTest, ChipsStopAt99AndAFullRoundGivesItsCashPrize) {
    struct Case {
        int kind, before, count, after;
    };
    // 90 + 30 would be 120 and is cut to 99, while 98 + 1 reaches 99 exactly. Kind 9 has no
    // counter, so nothing is added, but the play and the draw are still recorded.
    for (const Case c : {Case{kPhone, 0, 30, 30}, Case{kPhone, 90, 30, 99}, Case{kCash, 99, 5, 99},
                         Case{kAir, 98, 1, 99}, Case{9, 0, 10, 0}}) {
        SCOPED_TRACE(c.kind);
        WinPhoneData data;
        // ChipCounter gives null for a kind that has no counter, so the pointer is tested before
        // each use.
        if (std::int32_t* counter = data.ChipCounter(c.kind)) {
            *counter = c.before;
        }
        // DoPlay is called on a bare record, without a draw or a turn, so the case chooses the
        // prize and not the generator.
        data.DoPlay({.round = 1, .rewardIndex = 4, .rewardType = c.kind, .count = c.count});
        const std::int32_t* counter = data.ChipCounter(c.kind);
        EXPECT_EQ(counter ? *counter : 0, c.after);
        EXPECT_EQ(data.PlayCount, 1);
        ASSERT_EQ(data.DrawCountList.size(), 1u);
        EXPECT_EQ(data.DrawCountList[0].Id, 4);
    }
    // Every kind of round 1 full: the spin still pays the round's cash prize.
    player.WinPhoneData->PhoneChipCount1 = 99;
    // The phone, air and cash counters are all at their cap now, so no prize of round 1 could add
    // a chip.
    player.WinPhoneData->AIRChipCount = 99;
    player.WinPhoneData->RMBChipCount = 99;
    const WinPhoneTurntable::Spin spin = Rules().Turn();
    ASSERT_EQ(spin.outcome, Outcome::Spun);
    EXPECT_EQ(spin.prize->rewardType, kCash);
    EXPECT_EQ(player.WinPhoneData->RMBChipCount, 99);
}

TEST_F(WinPhoneTurntableRulesTest, TurnsCountForTheSevenDayGoalOnlyWhenTheySpin) {
    SevenGoalItemData goal;
    goal.Type = SevenGoalType::DH;
    goal.Day = 1;
    // The target lies above the three attempts made, so a wrongly counted third one would show as
    // 3 and not be hidden by the limit.
    goal.MaxProgress = 5;
    // The list is replaced as a whole, which makes this goal the one at index 0.
    player.SevenGoalDatas->Goals = {goal};
    WinPhoneTurntable rules = Rules();
    rules.Turn();
    rules.Turn();
    // With no turns left the third call is refused, and the goal has to stay at 2.
    player.WinPhoneTurnCount = 0;
    rules.Turn();
    EXPECT_EQ(player.SevenGoalDatas->Goals[0].CurrentProgress, 2);
}

TEST_F(WinPhoneTurntableRulesTest, ARoundOutsideTheTableIsBroughtBackIntoIt) {
    // Rounds below the table go to its first round, and 9 goes to 3, the last one in the pool.
    for (const auto& [stored, used] : {std::pair{0, 1}, std::pair{-4, 1}, std::pair{9, 3}}) {
        player.WinPhoneData->CurrentRound = stored;
        // A leftover draw count is planted each time, because correcting the round must also clear
        // the counts.
        player.WinPhoneData->DrawCountList = {{.Id = 0, .Count = 1}};
        EXPECT_TRUE(Rules().AdvancePool()) << stored;
        EXPECT_EQ(player.WinPhoneData->CurrentRound, used);
        EXPECT_TRUE(player.WinPhoneData->DrawCountList.empty());
    }
    // The last pair left the record in round 3 with no draws counted, which is already valid.
    EXPECT_FALSE(Rules().AdvancePool()) << "nothing to change";
}

// The stored sign-in time, the turns left and whether the main screen's red point shows.
struct RedPointCase {
    const char* name;          // the case's test name
    const char* lastSignTime;  // "yesterday", "today" or a text that is no time
    std::int32_t turnsLeft;    // turns left today
    bool shown;                // the red point shows
};

// Deriving from the rules fixture gives each case its frozen clock and a freshly made record.
class WinPhoneRedPointTest : public WinPhoneTurntableRulesTest,
                             public testing::WithParamInterface<RedPointCase> {};

TEST_P(WinPhoneRedPointTest, ShowsBeforeTheDayOfTheStoredTimeElseWhileTurnsAreLeft) {
    const RedPointCase& c = GetParam();
    const std::string text = c.lastSignTime;
    const engine::Ticks now = engine::Clock::Now();
    player.WinPhoneData->LastSignTime =
        text == "yesterday" ? engine::Clock::FormatDateTime(now - engine::Clock::kTicksPerDay)
        : text == "today"   ? engine::Clock::FormatDateTime(now)
                            : text;
    // A text that cannot be read as a time counts as not signed in today, so the point shows even
    // with no turns left.
    EXPECT_EQ(player.WinPhoneData->HasRedPoint(c.turnsLeft), c.shown);
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, WinPhoneRedPointTest,
                         testing::Values(RedPointCase{"YesterdayNoTurnsLeft", "yesterday", 0, true},
                                         RedPointCase{"YesterdayTurnsLeft", "yesterday", 10, true},
                                         RedPointCase{"TodayNoTurnsLeft", "today", 0, false},
                                         RedPointCase{"TodayTurnsLeft", "today", 1, true},
                                         RedPointCase{"GarbledTime", "garbled", 0, true}),
                         test::CaseName{});

TEST_F(WinPhoneTurntableRulesTest, ANewPlayersStoredTimeIsADayAgoSoTheRedPointShowsFromTheStart) {
    PlayerData fresh;
    fresh.WinPhoneData->Init();
    EXPECT_TRUE(fresh.WinPhoneData->HasRedPoint(0));
    const std::optional<engine::Ticks> stored =
        engine::Clock::ParseDateTime(fresh.WinPhoneData->LastSignTime);
    ASSERT_TRUE(stored.has_value());
    // Exact equality holds because the clock stands still at a whole second, so nothing is lost
    // when the time is written as text and read back.
    EXPECT_EQ(*stored, engine::Clock::Now() - engine::Clock::kTicksPerDay);
    // Spins change neither the stored time nor the sign-in count.
    const std::string before = player.WinPhoneData->LastSignTime;
    WinPhoneTurntable rules = Rules();
    ASSERT_EQ(rules.Turn().outcome, Outcome::Spun);
    EXPECT_EQ(player.WinPhoneData->LastSignTime, before);
    // Signing in is a separate action: a spin must not make the day look signed in.
    EXPECT_EQ(player.WinPhoneData->HasSignCount, 0);
}

}  // namespace
}  // namespace zeph
