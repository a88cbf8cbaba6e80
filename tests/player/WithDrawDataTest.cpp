/*
 * Checks cash-outs on three levels: the rules that allow or refuse an option, the coins and
 * records of a player, and the progress bar of a video target. The fixture stores a four-row
 * option table, and the rule tests run a bare WithDrawData against it. Trimming the records and
 * deducting coins need a whole PlayerData from the factory. The video test builds its own target
 * row, so it uses no fixture.
 */
#include "PlayerFixture.h"
#include "config/TableManager.h"
#include "config/tables/WithDrawTbl.h"
#include "config/tables/WithDrawVideoTbl.h"
#include "player/PlayerData.h"
#include "player/PlayerFactory.h"
#include "player/WithDrawData.h"
#include "player/WithDrawVideoData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph {
namespace {

// Cash-out options: 1 is 0.3 yuan once for 3 ad coins, 2 is 1 yuan three times for 10, 20 and
// 30, 3 is disabled, 4 is 2 yuan once (maxCount 1) for 1 ad coin.
class WithDrawDataTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // costAdCoin holds one price per use, picked by the number of uses already made. A
        // maxCount of -1 gives a single use in the cases below, and 0 disables the option.
        SetTable("WithDraw", R"([
            {"id": 1, "amount": 0.3, "costAdCoin": "3", "maxCount": -1},
            {"id": 2, "amount": 1.0, "costAdCoin": "10,20,30", "maxCount": 3},
            {"id": 3, "amount": 5.0, "costAdCoin": "5", "maxCount": 0},
            {"id": 4, "amount": 2.0, "costAdCoin": "1", "maxCount": 1}])");
    }

    // Only for ids in the table above, as the lookup result is dereferenced directly.
    static const WithDrawConfig& Option(int id) {
        return *TableManager::GetTable<WithDrawTbl>()->GetDrawItemById(id);
    }
};

TEST_F(WithDrawDataTest, EligibilityIsCheckedInOrderWithItsTip) {
    struct Case {
        const char* what;
        // Each item is an option id and its number of uses, so {2, 3} means option 2 was used
        // three times.
        std::vector<WithDrawLimitItem> made;  // withdrawals made so far
        int id;                               // option asked for
        std::int64_t money;                   // coins
        std::int32_t adCoin;                  // advertisement coins
        bool allowed;
        const char* tip;
    };
    // A yuan costs 10,000 coins, so option 1 needs 3,000 and 2,999 is one short. The lock is
    // reported ahead of a shortage: option 2 with no coins at all gives withDraw_tips3. A lock
    // looks back to the nearest enabled option, so option 4 opens once option 2 has its three
    // uses, past the disabled option 3.
    const Case cases[] = {
        {"first option, enough of both", {}, 1, 3'000, 3, true, ""},
        {"balance one coin short", {}, 1, 2'999, 3, false, "not_sufficient_funds"},
        {"ad coins one short", {}, 1, 3'000, 2, false, "withdraw_adCoinNotEnough"},
        {"one-time option used", {{1, 1}}, 1, 9'999'999, 99, false, "withdraw_CountNotEnough"},
        {"locked before the first option", {}, 2, 0, 0, false, "withDraw_tips3"},
        {"first use of option 2 costs 10", {{1, 1}}, 2, 10'000, 10, true, ""},
        {"second use costs 20", {{1, 1}, {2, 1}}, 2, 10'000, 19, false, "withdraw_adCoinNotEnough"},
        {"second use with 20", {{1, 1}, {2, 1}}, 2, 10'000, 20, true, ""},
        {"third use costs 30", {{1, 1}, {2, 2}}, 2, 10'000, 30, true, ""},
        {"option 2 used up", {{1, 1}, {2, 3}}, 2, 10'000, 99, false, "withdraw_CountNotEnough"},
        {"disabled option: silent", {{1, 1}, {2, 3}}, 3, 99'999, 99, false, ""},
        {"disabled option does not lock the next", {{1, 1}, {2, 3}}, 4, 20'000, 1, true, ""},
        {"option 4 waits for option 2", {{1, 1}, {2, 2}}, 4, 20'000, 1, false, "withDraw_tips3"},
        {"option not in the table: silent", {}, 7, 99'999, 99, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WithDrawData data;
        data.WithDrawList = c.made;
        const WithDrawData::Check check = data.CheckWithDraw(c.id, c.money, c.adCoin);
        EXPECT_EQ(check.allowed, c.allowed);
        EXPECT_EQ(check.tip, c.tip);
    }
}

// The id is the option times 100 plus the ordinal of the coming use: after two uses of option 2 it
// is 2 * 100 + 3 = 203, and the price is the third in its list, 30.
TEST_F(WithDrawDataTest, TheWithdrawalIdCarriesTheOptionAndTheOrdinalOfThisUse) {
    WithDrawData data;
    EXPECT_EQ(data.NextWithdrawId(Option(1)), 101);
    EXPECT_EQ(data.NextWithdrawId(Option(2)), 201);
    data.AddWithDraw(2);
    data.AddWithDraw(2);
    EXPECT_EQ(data.GetCount(2), 2);
    EXPECT_EQ(data.NextWithdrawId(Option(2)), 203);
    EXPECT_EQ(data.NextCost(Option(2)), 30);
    data.AddWithDraw(1);
    EXPECT_EQ(data.NextWithdrawId(Option(1)), 101);  // a one-time option is always its first
}

TEST_F(WithDrawDataTest, TheDailyRefreshKeepsTheNewestFiftyRecords) {
    PlayerData player = PlayerFactory::CreatePlayerData(nullptr);
    // Records are appended oldest first, so the refresh has to drop from the front: 0 to 9 go and
    // 10 to 59 stay.
    for (int i = 0; i < 60; ++i) {
        player.WithDrawData->WithDrawRecordList.push_back({std::to_string(i), -0.3f, 10});
    }
    player.DailyRefresh();
    const auto& records = player.WithDrawData->WithDrawRecordList;
    ASSERT_EQ(records.size(), WithDrawData::kMaxRecords);
    EXPECT_EQ(records.front().Time, "10");
    EXPECT_EQ(records.back().Time, "59");
}

TEST_F(WithDrawDataTest, ACashOutDeductsTheNearestWholeNumberOfCoins) {
    PlayerData player = PlayerFactory::CreatePlayerData(nullptr);
    // 0.53f lies slightly below 0.53, so times 10,000 it falls just short of 5,300. Cutting off
    // the fraction would take 5,299 coins and leave 4,701.
    for (const auto& [amount, left] : {std::pair{0.3f, 7'000}, {0.53f, 4'700}, {1.0f, 0}}) {
        player.Money = 10'000;
        player.UseMoney(amount, EGetMoneyType::WithDraw);
        EXPECT_EQ(player.Money, left) << amount;
    }
}

TEST(WithDrawVideoDataTest, ProgressFillsUntilTheTargetIsFinishedAndASpentBarNeverShowsFull) {
    const WithDrawVideoConfig target{
        .id = 2, .amount = 0.5f, .randomRatioMin = 0.6f, .randomRatioMax = 0.6f, .number = 2};
    WithDrawVideoData data = WithDrawVideoData::Create(target);
    EXPECT_EQ(data.NextWithdrawId(target), 100201);
    data.AddProgress(0.6f);
    EXPECT_FALSE(data.CanWithDraw());
    // 0.6 + 0.6 = 1.2 fills the bar. The withdrawal then sets it to 0 and does not carry over the
    // 0.2.
    data.AddProgress(0.6f);
    EXPECT_TRUE(data.CanWithDraw());
    data.OnWithDrawn();
    EXPECT_EQ(data.Progress, 0);
    EXPECT_EQ(data.NextWithdrawId(target), 100202);
    // This is the second of the two withdrawals that number allows, so it finishes the target and
    // there is no next id.
    data.AddProgress(1.2f);
    data.OnWithDrawn();
    EXPECT_TRUE(data.Finished);
    EXPECT_EQ(data.NextWithdrawId(target), std::nullopt);
    data.AddProgress(0.6f);
    EXPECT_EQ(data.Progress, 0);  // a finished target does not move

    // No withdrawals are left, yet the target is not marked finished. 0.5 + 0.6 would pass a full
    // bar, so the progress is held at kMaxProgressWhenSpent, where CanWithDraw stays false.
    WithDrawVideoData spent{.Id = 2, .Progress = 0.5f, .Finished = false, .LeaveCount = 0};
    spent.AddProgress(0.6f);
    EXPECT_FLOAT_EQ(spent.Progress, WithDrawVideoData::kMaxProgressWhenSpent);
    EXPECT_FALSE(spent.CanWithDraw());
}

}  // namespace
}  // namespace zeph
