/*
 * Checks how feeding the piggy bank turns the player's advertisement count into progress and
 * levels, and when a feed is refused. Each test loads a level table, launches the game and only
 * then sets the player's fields. The parameterised suite feeds once and compares the result, the
 * live player and, after a successful feed, the stored player. The remaining tests call GetExp
 * directly to reach level-ups that are already due and a level whose need is zero.
 */
#include "ActivityFixture.h"

#include "activities/pig/PiggyBank.h"
#include "config/TableManager.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using Result = PiggyBank::FeedResult;

// Levels 1 to 4 (need, cost): (5, 5), (10, 4), (8, 6), (100, 5); the pig stops at level 3.
constexpr std::string_view kPigTable = R"([
  {"level":1,"needAdCoin":5,"costAdCoin":5},
  {"level":2,"needAdCoin":10,"costAdCoin":4},
  {"level":3,"needAdCoin":8,"costAdCoin":6},
  {"level":4,"needAdCoin":100,"costAdCoin":5}
])";

// A pig and the player's advertisement count before a feed, and what the feed leaves.
struct FeedCase {
    const char* name;
    int level, exp, adCount;
    Result result;
    int levelAfter, expAfter, adCountAfter;
};

void PrintTo(const FeedCase& c, std::ostream* out) {
    *out << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class PiggyBankTest : public ActivityFixture, public testing::WithParamInterface<FeedCase> {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        TableManager::RefreshTbl("PigLevel", kPigTable);
        Launch(At(2026, 3, 10, 12));
    }
};

TEST_P(PiggyBankTest, AFeedSavesTheCoinsTakenWithTheLevelAndProgress) {
    const FeedCase& c = GetParam();
    Player().PigLevel = c.level;
    Player().PigExp = c.exp;
    Player().AdConut = c.adCount;
    EXPECT_EQ(PiggyBank(Player()).Feed(), c.result);
    EXPECT_EQ(Player().PigLevel, c.levelAfter);
    EXPECT_EQ(Player().PigExp, c.expAfter);
    EXPECT_EQ(Player().AdConut, c.adCountAfter);
    // The fields above were set on the live player only, so the stored copy is compared just where
    // the feed itself has to save.
    if (c.result == Result::Fed) {
        const PlayerData stored = StoredPlayer();
        EXPECT_EQ(stored.PigLevel, c.levelAfter);
        EXPECT_EQ(stored.PigExp, c.expAfter);
        EXPECT_EQ(stored.AdConut, c.adCountAfter);
    }
}

// LargerFeedCarriedOver: 8 + 4 = 12 against a need of 10 gives level 3 with 2 left over. At level
// 3, 1 + 6 = 7 stays below 8 and is fed, while 2 + 6 = 8 would fill the bar and is refused.
INSTANTIATE_TEST_SUITE_P(
    Feeds, PiggyBankTest,
    testing::Values(FeedCase{"ExactNeed", 1, 0, 7, Result::Fed, 2, 0, 2},
                    FeedCase{"LargerFeedCarriedOver", 2, 8, 4, Result::Fed, 3, 2, 0},
                    FeedCase{"TopLevelBelowItsNeed", 3, 1, 6, Result::Fed, 3, 7, 0},
                    // Filling the top level's bar would lead nowhere: nothing is taken.
                    FeedCase{"TopLevelFull", 3, 2, 9, Result::Full, 3, 2, 9},
                    FeedCase{"NotEnough", 2, 0, 3, Result::NotEnough, 2, 0, 3},
                    FeedCase{"LastLevel", 4, 0, 9, Result::TopLevel, 4, 0, 9},
                    FeedCase{"NoRecord", 0, 0, 9, Result::NoRecord, 0, 0, 9}),
    test::CaseName{});

// A piggy bank over a table of the test's own.
using PiggyBankRulesTest = ActivityFixture;

TEST_F(PiggyBankRulesTest, ALevelThatNeedsNothingCannotBeFed) {
    TableManager::RefreshTbl("PigLevel", R"([{"level":1,"needAdCoin":0,"costAdCoin":1},)"
                                         R"({"level":2,"needAdCoin":5,"costAdCoin":1},)"
                                         R"({"level":3,"needAdCoin":5,"costAdCoin":1}])");
    Launch(At(2026, 3, 10, 12));
    Player().PigLevel = 1;
    // More than the cost of 1, so the refusal cannot come from a lack of coins.
    Player().AdConut = 3;
    PiggyBank bank(Player());
    bank.GetExp(0);
    EXPECT_EQ(bank.Feed(), Result::NoRecord);
    EXPECT_EQ(Player().PigLevel, 1);
    EXPECT_EQ(Player().AdConut, 3);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "piggy bank level 1 needs 0"));
}

TEST_F(PiggyBankRulesTest, DueLevelUpsApplyWithoutAFeed) {
    TableManager::RefreshTbl("PigLevel", kPigTable);
    Launch(At(2026, 3, 10, 12));
    Player().PigLevel = 2;
    Player().PigExp = 10;
    PiggyBank bank(Player());
    // Adding nothing still settles progress that already meets the need: 10 of 10 becomes level 3
    // with 0.
    bank.GetExp(0);
    EXPECT_EQ(Player().PigLevel, 3);
    EXPECT_EQ(Player().PigExp, 0);
    bank.GetExp(30);  // the top level's bar fills and empties; the pig stays at level 3
    EXPECT_EQ(Player().PigLevel, 3);
    // 30 fills the bar of 8 three times and leaves 6.
    EXPECT_FLOAT_EQ(Player().GetPigRatio(), 6.0f / 8.0f);
}

}  // namespace
}  // namespace zeph
