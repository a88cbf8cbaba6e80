#include "ActivityFixture.h"

#include "activities/levelup/LevelUpRewardClaim.h"
#include "config/TableManager.h"
#include "config/tables/LevelUpTbl.h"
#include "player/LevelUpRewardData.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace zeph {
namespace {

using Outcome = LevelUpRewardClaim::Outcome;

// Levels 1 to 6: none, money 120 (+6 exp), energy 10 (+4), box 2 (+3), audit money 300 (+2),
// cash-out 1 (+1).
constexpr std::string_view kLevelUpTable = R"([
  {"Level":1,"LevelUpExp":10,"LevelUpRewardType":0},
  {"Level":2,"LevelUpExp":20,"LevelUpRewardType":1,"LevelUpRewardCount":120,"LevelUpAddExp":6},
  {"Level":3,"LevelUpExp":30,"LevelUpRewardType":3,"LevelUpRewardCount":10,"LevelUpAddExp":4},
  {"Level":4,"LevelUpExp":40,"LevelUpRewardType":5,"LevelUpRewardCount":2,"LevelUpAddExp":3},
  {"Level":5,"LevelUpExp":50,"LevelUpRewardType":4,"LevelUpRewardCount":300,"LevelUpAddExp":2},
  {"Level":6,"LevelUpExp":60,"LevelUpRewardType":2,"LevelUpRewardCount":1,"LevelUpAddExp":1}
])";

// A player at the top level of the table above, nothing claimed.
class LevelUpClaimTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        TableManager::RefreshTbl("LevelUp", kLevelUpTable);
        TableManager::RefreshTbl("LevelUpReward", R"([{"Level":3},{"Level":7}])");
        Launch(At(2026, 3, 10, 12));
        Player().PlayerLevel = 6;
        Player().Exp = 0;
    }
    // The level-up record of a level.
    static const LevelUpConfig& Row(int level) {
        return TableManager::GetTable<LevelUpTbl>()->list[static_cast<std::size_t>(level) - 1];
    }
};

// One reward type: the pop-up it opens, with its count, and where its grant actions sit.
struct ClaimCase {
    const char* name;
    int level;
    const char* window;
    std::int64_t count;               // the count argument
    std::vector<std::size_t> grants;  // argument positions of the grant actions
    int bonusExp;
};

void PrintTo(const ClaimCase& c, std::ostream* out) {
    *out << c.name;
}

class LevelUpClaimByTypeTest : public LevelUpClaimTest,
                               public testing::WithParamInterface<ClaimCase> {};

// The count argument of an offer, as it is given to each window.
std::int64_t CountOf(const UIArgs& args) {
    return args.Holds<std::int64_t>(0) ? args.Get<std::int64_t>(0) : args.Get<std::int32_t>(1);
}

TEST_P(LevelUpClaimByTypeTest, ClosingTheOfferLeavesItAndTakingClaimsItOnce) {
    const ClaimCase& c = GetParam();
    ASSERT_EQ(LevelUpRewardClaim::Check(Row(c.level), Player()), Outcome::Offered);
    const LevelUpRewardClaim::Offer offer = LevelUpRewardClaim::MakeOffer(Row(c.level), Player());
    EXPECT_EQ(offer.window, c.window);
    EXPECT_EQ(CountOf(offer.args), c.count);

    // Opened and closed: nothing is granted, so nothing is claimed.
    EXPECT_FALSE(Player().LevelUpRewardData->IsClaimed(c.level));
    EXPECT_TRUE(Player().LevelUpRewardData->HasRedPoint(6, false));

    // Every grant the pop-up may run (a money offer's plain and video takes): claimed once.
    for (std::size_t position : c.grants) {
        offer.args.Get<std::function<void()>>(position)();
    }
    EXPECT_TRUE(Player().LevelUpRewardData->IsClaimed(c.level));
    EXPECT_EQ(Player().Exp, c.bonusExp);
    EXPECT_EQ(LevelUpRewardClaim::Check(Row(c.level), Player()), Outcome::Claimed);
    const PlayerData stored = StoredPlayer();
    EXPECT_EQ(stored.LevelUpRewardData->RewardRecords, (std::vector<std::int32_t>{c.level}));
    EXPECT_EQ(stored.Exp, c.bonusExp);
}

INSTANTIATE_TEST_SUITE_P(Types, LevelUpClaimByTypeTest,
                         testing::Values(ClaimCase{"Money", 2, "ui_getmoney", 120, {3, 4}, 6},
                                         ClaimCase{"Energy", 3, "ui_getEnergy", 10, {2}, 4},
                                         ClaimCase{"Box", 4, "ui_getBox", 2, {2}, 3},
                                         ClaimCase{
                                             "AuditMoney", 5, "ui_getAuditMoney", 300, {3}, 2}),
                         test::CaseName{});

TEST_F(LevelUpClaimTest, AMoneyOfferHasNoActionOnClose) {
    const LevelUpRewardClaim::Offer offer = LevelUpRewardClaim::MakeOffer(Row(2), Player());
    EXPECT_EQ(offer.args.Get<EGetMoneyType>(1), EGetMoneyType::LevelUp);
    EXPECT_FALSE(offer.args.Has(2));
}

TEST_F(LevelUpClaimTest, ACashOutRowOpensTheCashOutWindowAndStaysToClaim) {
    const LevelUpRewardClaim::Offer offer = LevelUpRewardClaim::MakeOffer(Row(6), Player());
    EXPECT_EQ(offer.window, "ui_withdraw");
    EXPECT_TRUE(offer.args.Empty());
    EXPECT_EQ(LevelUpRewardClaim::Check(Row(6), Player()), Outcome::Offered);
}

TEST_F(LevelUpClaimTest, AnUnreachedLevelCannotBeClaimed) {
    Player().PlayerLevel = 2;
    EXPECT_EQ(LevelUpRewardClaim::Check(Row(3), Player()), Outcome::NotReached);
    EXPECT_EQ(LevelUpRewardClaim::Check(Row(2), Player()), Outcome::Offered);
}

TEST_F(LevelUpClaimTest, TheRedPointFollowsTheRewardsLeftToClaim) {
    LevelUpRewardData& claims = *Player().LevelUpRewardData;
    EXPECT_FALSE(claims.HasRedPoint(1, false));  // level 1 carries no reward
    EXPECT_TRUE(claims.HasRedPoint(2, false));
    claims.RewardRecords = {2};
    EXPECT_FALSE(claims.HasRedPoint(2, false));
    EXPECT_TRUE(claims.HasRedPoint(3, false));
    // In audit mode the level-up reward table decides: levels 3 and 7.
    EXPECT_FALSE(claims.HasRedPoint(2, true));
    EXPECT_TRUE(claims.HasRedPoint(3, true));
    claims.RewardRecords = {2, 3};
    EXPECT_FALSE(claims.HasRedPoint(6, true));
    EXPECT_TRUE(claims.HasRedPoint(7, true));
}

}  // namespace
}  // namespace zeph
