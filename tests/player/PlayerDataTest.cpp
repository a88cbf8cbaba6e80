/*
 * Pins down the rules of the player record: coins, energy, ad counts, experience, level rewards
 * and red points. Each case starts from a new record bound to a fake host, fake windows and a save
 * callback, sets the fields it needs directly, calls one operation and then compares the fields
 * with what the fakes received. Tuning values and tables come from the fixture unless a case
 * replaces them with SetTuning or SetTable. Loops reuse one record, so they reset the state that
 * the next row depends on.
 */
#include "PlayerFixture.h"
#include "player/PlayerData.h"
#include "player/PlayerFactory.h"
#include "player/RedPocketRecord.h"
#include "player/SevenGoalData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zeph {
namespace {

using engine::LogLevel;

// A new player bound to the fixture's fakes, counting its saves.
class PlayerDataTest : public PlayerFixture {
protected:
    // The record gets pointers to the fixture's host and windows and a callback that captures
    // this, so it may not be used after the fixture is gone.
    void SetUp() override {
        PlayerFixture::SetUp();
        player = PlayerFactory::CreatePlayerData(nullptr);
        player.Bind(PlayerServices{&host, &windows, [this] { ++saves; }});
    }

    PlayerData player;
    // Raised by one on each call of the save callback; tests compare it to see how often an
    // operation asked for a save.
    int saves = 0;
};

TEST_F(PlayerDataTest, AddMoneyLogsEveryGainButEnemiesAndMerges) {
    struct Case {
        std::int64_t coins;
        EGetMoneyType type;
        bool logged;
    };
    // The zero gain is deliberate: unlike a negative amount, it is still logged and reported to
    // the host.
    const Case cases[] = {
        {300, EGetMoneyType::Board, true}, {50, EGetMoneyType::Enemy, false},
        {20, EGetMoneyType::Merge, false}, {1000, EGetMoneyType::Sign, true},
        {0, EGetMoneyType::Task, true},    {70, EGetMoneyType::Tech, true},
    };
    std::int64_t money = 0;
    std::size_t logged = 0;
    for (const Case& c : cases) {
        // The running total goes 300, 350, 370, 1370, 1370, 1440, and AddMoney must return it
        // after each gain, logged or not.
        money += c.coins;
        logged += c.logged ? 1 : 0;
        EXPECT_EQ(player.AddMoney(c.coins, c.type), money);
        ASSERT_EQ(player.RedRecordList.size(), logged);
        if (c.logged) {
            const RedPocketRecord& record = player.RedRecordList.back();
            EXPECT_EQ(record.Time, "2026-03-10");
            EXPECT_EQ(record.Rmb, static_cast<float>(c.coins));
            EXPECT_EQ(record.RedPocketType, static_cast<int>(c.type));
        }
        // The host hears of enemy and merge gains too; only the record list leaves them out.
        EXPECT_EQ(host.redPockets.back(), static_cast<float>(c.coins));
    }
    EXPECT_EQ(host.redPockets.size(), std::size(cases));
    // Every gain counts towards the money tasks, which saves the record.
    EXPECT_EQ(saves, static_cast<int>(std::size(cases)));
}

// A negative amount must not turn a gain into a payment or a payment into a gain: the balance is
// returned unchanged, with no log entry and no call to the host.
TEST_F(PlayerDataTest, NegativeAmountsAreIgnored) {
    player.Money = 500;
    player.Energy = 40;
    EXPECT_EQ(player.AddMoney(-100, EGetMoneyType::Board), 500);
    EXPECT_EQ(player.AddEnergy(-5), 40);
    EXPECT_EQ(player.AddEnergy(0), 40);
    EXPECT_EQ(player.UseEnergy(-5), 40);
    EXPECT_TRUE(player.RedRecordList.empty());
    EXPECT_TRUE(host.redPockets.empty());
}

// Spending is not checked against the balance: 540 - 600 gives -60 energy and 100 - 250 gives -150
// coins. Callers that need enough funds have to check first.
TEST_F(PlayerDataTest, EnergyAndCoinsChangeWithoutLimits) {
    player.Energy = 40;
    EXPECT_EQ(player.AddEnergy(500), 540);
    EXPECT_EQ(player.UseEnergy(600), -60);
    player.Money = 100;
    // The integer argument selects the overload that counts in coins and writes no log entry; a
    // float with a type selects the cash-out in yuan.
    EXPECT_EQ(player.UseMoney(std::int64_t{250}), -150);
    EXPECT_TRUE(player.RedRecordList.empty());
}

// Counters saturate instead of wrapping round, since signed overflow is undefined behaviour and a
// wrapped balance would change its sign. Both ends are tried where a counter can move both ways.
TEST_F(PlayerDataTest, CountersAtTheirLimitsStayThereOnTheNextChange) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    player.Money = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(player.AddMoney(1, EGetMoneyType::Board), player.Money);
    EXPECT_EQ(player.Money, std::numeric_limits<std::int64_t>::max());
    player.Money = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(player.UseMoney(std::int64_t{1}), std::numeric_limits<std::int64_t>::min());
    player.UseMoney(1.0F, EGetMoneyType::WithDraw);
    EXPECT_EQ(player.Money, std::numeric_limits<std::int64_t>::min());
    player.Energy = kMost;
    EXPECT_EQ(player.AddEnergy(1), kMost);
    player.Energy = kLeast;
    EXPECT_EQ(player.UseEnergy(1), kLeast);
    player.AdConut = kLeast;
    player.ChangeAdCoin(-1);
    EXPECT_EQ(player.AdConut, kLeast);
    player.AdCoin = player.AdConut = player.TotalADCount = kMost;
    player.PlayerLevel = 3;  // the last level of the curve: experience keeps growing
    // One ad grants 5 experience, so starting one below the maximum makes the sum overflow unless
    // it is clamped.
    player.Exp = kMost - 1;
    player.AddAdCount();
    EXPECT_EQ(player.AdCoin, kMost);
    EXPECT_EQ(player.AdConut, kMost);
    EXPECT_EQ(player.TotalADCount, kMost);
    EXPECT_EQ(player.Exp, kMost);
    EXPECT_EQ(player.AddExp(1), kMost);
    // The cleared level is the one before GameLevel, and subtracting one from the smallest integer
    // would overflow. Nothing may be queued and the level must stay as it is.
    player.GameLevel = kLeast;
    player.AddBossRedPocket();
    EXPECT_TRUE(player.BossRedPocketList.empty());
    EXPECT_EQ(player.GameLevel, kLeast);
}

// One yuan is 10000 coins. Many decimal amounts have no exact float: 0.29F lies slightly below
// 0.29, so its product is just under 2900 and cutting off the fraction would take 2899 coins.
// Rounding to the nearest whole number gives 2900.
TEST_F(PlayerDataTest, CashOutRemovesTheNearestWholeNumberOfCoins) {
    struct Case {
        float yuan;
        std::int64_t coins;
    };
    const Case cases[] = {
        {0.3F, 3000},  {0.29F, 2900},    {0.39F, 3900}, {0.53F, 5300},
        {1.0F, 10000}, {88.88F, 888800}, {0.0F, 0},
    };
    for (const Case& c : cases) {
        player.Money = 1'000'000;
        player.RedRecordList.clear();
        EXPECT_EQ(player.UseMoney(c.yuan, EGetMoneyType::WithDraw),
                  static_cast<float>(1'000'000 - c.coins));
        EXPECT_EQ(player.Money, 1'000'000 - c.coins) << c.yuan;
        // Even a cash-out of zero leaves one entry. Entries hold the negated amount in yuan,
        // whereas gains are logged in coins.
        ASSERT_EQ(player.RedRecordList.size(), 1U);
        EXPECT_EQ(player.RedRecordList[0].Rmb, -c.yuan);
        EXPECT_EQ(player.RedRecordList[0].RedPocketType, 10);
    }
}

// NaN and infinity have no whole number of coins, and converting them to an integer is undefined.
// The balance is returned untouched and each refusal logs one error, hence two.
TEST_F(PlayerDataTest, ANonFiniteCashOutIsRefused) {
    player.Money = 5000;
    for (float yuan :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(player.UseMoney(yuan, EGetMoneyType::WithDraw), 5000.0F);
    }
    EXPECT_EQ(player.Money, 5000);
    EXPECT_TRUE(player.RedRecordList.empty());
    EXPECT_EQ(log->Count(LogLevel::Error), 2);
}

// The count may fall below zero, 4 + 3 - 10 = -3, and each change asks for its own save.
TEST_F(PlayerDataTest, ChangeAdCoinChangesTheCountAndSaves) {
    player.AdConut = 4;
    player.ChangeAdCoin(3);
    player.ChangeAdCoin(-10);
    EXPECT_EQ(player.AdConut, -3);
    EXPECT_EQ(saves, 2);
}

// From 48, the first two ads pay one coin each and reach the limit of 50. The third pays nothing
// but still raises both ad counts and grants experience.
TEST_F(PlayerDataTest, CountedAdsPayAdCoinsUpToTheDailyLimit) {
    player.DailyAdCoin = 48;
    for (int ad = 0; ad < 3; ++ad) {
        player.AddAdCount();
    }
    EXPECT_EQ(player.DailyAdCoin, 50);
    EXPECT_EQ(player.AdCoin, 2);
    EXPECT_EQ(player.AdConut, 3);
    EXPECT_EQ(player.TotalADCount, 3);
    EXPECT_EQ(player.Exp, 5);  // "LevelUpExp_1" is 5: 15 covers level 1 (10) and leaves 5
    EXPECT_EQ(player.PlayerLevel, 2);
}

TEST_F(PlayerDataTest, AMissingExperienceKeyGrantsNothingAndTheAdStillCounts) {
    // The replaced tuning has no LevelUpExp_1, which ads use, and an unreadable LevelUpExp_3,
    // which merges use, so both ways of failing are covered.
    SetTuning({{"LevelUpExp_3", "bad"}});
    // Emptying the log here lets the exact error count at the end cover only the two grants below.
    log->Clear();
    player.AddAdCount();
    EXPECT_EQ(player.AdCoin, 1);
    EXPECT_EQ(player.TotalADCount, 1);
    EXPECT_EQ(player.Exp, 0);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "LevelUpExp_1"));
    player.AddExp(ELevelUpExpType::Merge);
    EXPECT_EQ(player.Exp, 0);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "configuration error"));
    EXPECT_EQ(log->Count(LogLevel::Error), 3);  // missing key (twice: table and ours), bad value
}

// Level 1 takes 10 experience and level 2 takes 20; level 3 is the last. Starting at 5 and adding
// 30 gives 35, which pays 10 and then 20 and leaves 5 at level 3. Grants of zero or less change
// nothing.
TEST_F(PlayerDataTest, ExperienceRaisesLevelsAlongTheCurve) {
    struct Case {
        int level;
        int exp;
        int add;
        int expectedLevel;
        int expectedExp;
        std::vector<int> reported;
    };
    const Case cases[] = {
        {1, 0, 0, 1, 0, {}},
        {1, 3, -4, 1, 3, {}},
        {1, 0, 9, 1, 9, {}},
        {1, 0, 10, 2, 0, {2}},
        {1, 5, 30, 3, 5, {2, 3}},   // two levels in one grant, reported
                                    // in turn
        {3, 0, 1000, 3, 1000, {}},  // the last level keeps everything
        {2, 0, 1000, 3, 980, {3}},
    };
    for (const Case& c : cases) {
        player.PlayerLevel = c.level;
        player.Exp = c.exp;
        host.levelUps.clear();
        EXPECT_EQ(player.AddExp(c.add), c.expectedExp);
        EXPECT_EQ(player.PlayerLevel, c.expectedLevel) << c.level << " + " << c.add;
        EXPECT_EQ(host.levelUps, c.reported);
    }
    // This continues from the last row, level 3 with 980 experience; a merge grants 2.
    player.AddExp(ELevelUpExpType::Merge);
    EXPECT_EQ(player.Exp, 982);
}

// Level 2 needs 20 experience, so 5 fills a quarter. Level 9 lies beyond the curve and must give
// zero rather than divide by a missing requirement.
TEST_F(PlayerDataTest, ExpRatioFillsTowardsTheNextLevel) {
    player.PlayerLevel = 2;
    player.Exp = 5;
    EXPECT_FLOAT_EQ(player.GetExpRatio(), 0.25F);
    player.PlayerLevel = 9;
    EXPECT_EQ(player.GetExpRatio(), 0);
}

// A stage holds five levels and both results count from one: level 10 is the fifth of stage 2,
// level 11 the first of stage 3.
TEST_F(PlayerDataTest, GameLevelStages) {
    const std::array<int, 3> cases[] = {{1, 1, 1}, {4, 1, 4},  {5, 1, 5},
                                        {6, 2, 1}, {10, 2, 5}, {11, 3, 1}};
    for (const auto& [level, stage, position] : cases) {
        EXPECT_EQ(PlayerData::GetGameLevelStage(level), (std::array<int, 2>{stage, position}))
            << level;
    }
}

TEST_F(PlayerDataTest, TopGameLevelOnlyRises) {
    player.TopGameLevel = 5;
    player.GameLevel = 3;
    player.UpdateTopGameLevel();
    EXPECT_EQ(player.TopGameLevel, 5);
    player.GameLevel = 8;
    player.UpdateTopGameLevel();
    EXPECT_EQ(player.TopGameLevel, 8);
}

// GameLevel has already moved on when the reward is given, so the level before it decides. The
// amount is queued and saved first; an open window only prevents the offer, not the queueing.
TEST_F(PlayerDataTest, ClearingABossLevelQueuesARedPocket) {
    struct Case {
        bool audit;
        bool windowOpen;
        const char* window;
    };
    const Case cases[] = {
        {false, false, "ui_getbossmoney"},
        {true, false, "ui_getAuditMoney"},
        {false, true, nullptr},
    };
    for (const Case& c : cases) {
        host.inAudit = c.audit;
        windows.showing = c.windowOpen;
        windows.opened.clear();
        player.BossRedPocketList = {};
        saves = 0;
        player.GameLevel = 6;  // level 5 was cleared
        player.AddBossRedPocket();

        ASSERT_EQ(player.BossRedPocketList.size(), 1U);
        // The lower bound can be drawn, the upper one cannot: amounts run from 100 to 499.
        EXPECT_GE(player.BossRedPocketList[0], 100);
        EXPECT_LT(player.BossRedPocketList[0], 500);
        EXPECT_EQ(saves, 1);
        if (!c.window) {
            EXPECT_TRUE(windows.opened.empty());
            continue;
        }
        ASSERT_EQ(windows.opened.size(), 1U);
        EXPECT_EQ(windows.opened[0].name, c.window);
        if (c.audit) {
            EXPECT_EQ(windows.opened[0].coins, player.BossRedPocketList[0]);
            EXPECT_EQ(windows.opened[0].type, 7);
            // Running the completion action stands for the player finishing the audit window: it
            // takes the amount off the queue and saves a second time. Until then the amount stays
            // queued.
            windows.opened[0].done();
            EXPECT_TRUE(player.BossRedPocketList.empty());
            EXPECT_EQ(saves, 2);
        }
    }
}

// Bounds of 200 and 201 leave 200 as the only possible draw, which makes the random amount exact.
TEST_F(PlayerDataTest, BossRedPocketAmountsFollowTheTuningBounds) {
    SetTuning({{"bossMoneyMin", "200"}, {"bossMoneyMax", "201"}});
    player.GameLevel = 11;
    player.AddBossRedPocket();
    EXPECT_EQ(player.BossRedPocketList, std::vector<std::int32_t>{200});
}

// Cleared levels up to 50 use their own row; later ones repeat rows 11 to 50. GameLevel 52 means
// 51 was cleared, which reads row 11; 92 means 91, two rounds of 40 later, and reads row 11 again.
TEST_F(PlayerDataTest, OrdinaryLevelsReadTheLevelTableInACycle) {
    struct Case {
        int gameLevel;
        int tableLevel;
    };
    const Case cases[] = {{2, 1}, {5, 4}, {50, 49}, {52, 11}, {57, 16}, {90, 49}, {92, 11}};
    for (const Case& c : cases) {
        SetTable("Level", R"([{"id":)" + std::to_string(c.tableLevel) + R"(,"redPocektPro":1.0}])");
        windows.opened.clear();
        player.GameLevel = c.gameLevel;
        player.AddBossRedPocket();
        ASSERT_EQ(windows.opened.size(), 1U) << c.gameLevel;
        EXPECT_EQ(windows.opened[0].name, "ui_getmoney");
        EXPECT_EQ(windows.opened[0].type, 16);
        EXPECT_GE(windows.opened[0].coins, 100);
        EXPECT_LT(windows.opened[0].coins, 500);

        // With only the neighbouring row present nothing may open, which proves that the lookup
        // used exactly the expected id.
        SetTable("Level",
                 R"([{"id":)" + std::to_string(c.tableLevel + 1) + R"(,"redPocektPro":1.0}])");
        windows.opened.clear();
        player.AddBossRedPocket();
        EXPECT_TRUE(windows.opened.empty()) << c.gameLevel;
    }
    EXPECT_TRUE(player.BossRedPocketList.empty());
}

TEST_F(PlayerDataTest, TheLevelRedPocketChanceCountsTenths) {
    struct Case {
        const char* chance;
        int minOffers;
        int maxOffers;
        bool audit;
    };
    // At a tenth, 200 clears give about 20 offers; the range of 1 to 40 leaves room for random
    // spread. A chance of 0.9 already passes on each draw, so exactly 200 are expected.
    const Case cases[] = {
        {"0", 1, 40, false},       // a tenth of the draws still pass
        {"0.9", 200, 200, false},  // always
        {"0.9", 200, 200, true},
    };
    for (const Case& c : cases) {
        SetTable("Level", std::string(R"([{"id":3,"redPocektPro":)") + c.chance + "}]");
        host.inAudit = c.audit;
        windows.opened.clear();
        player.GameLevel = 4;
        for (int clear = 0; clear < 200; ++clear) {
            player.AddBossRedPocket();
        }
        EXPECT_GE(static_cast<int>(windows.opened.size()), c.minOffers) << c.chance;
        EXPECT_LE(static_cast<int>(windows.opened.size()), c.maxOffers) << c.chance;
        for (const auto& opened : windows.opened) {
            EXPECT_EQ(opened.name, c.audit ? "ui_getAuditMoney" : "ui_getmoney");
            EXPECT_EQ(opened.type, c.audit ? 7 : 16);
        }
    }
}

// Unlike a boss reward, an ordinary one is not queued when a window is open: the offer is lost
// even though its chance is certain.
TEST_F(PlayerDataTest, AnOpenWindowDropsTheLevelRedPocket) {
    SetTable("Level", R"([{"id":3,"redPocektPro":1.0}])");
    windows.showing = true;
    player.GameLevel = 4;
    player.AddBossRedPocket();
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(player.BossRedPocketList.empty());
}

TEST_F(PlayerDataTest, PiggyBankRedPointWhenTheAdCountPaysTheNextLevel) {
    SetTable("PigLevel", R"([{"level":1,"costAdCoin":5},{"level":2,"costAdCoin":10},)"
                         R"({"level":3,"costAdCoin":0}])");
    struct Case {
        int pigLevel;
        int adCount;
        bool red;
    };
    // The row of the current level holds the price: level 1 needs 5 ads and level 2 needs 10, with
    // the exact number enough. The zero cost at level 3 means there is nothing to buy, not that it
    // is free.
    const Case cases[] = {{1, 4, false}, {1, 5, true},   {2, 9, false},
                          {2, 10, true}, {3, 99, false}, {7, 99, false}};
    for (const Case& c : cases) {
        player.PigLevel = c.pigLevel;
        player.AdConut = c.adCount;
        EXPECT_EQ(player.HasRedPoint_Pig(), c.red) << c.pigLevel << " " << c.adCount;
    }
    // Level 7, above the table, is quietly false, while level 0 below is reported as an error.
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
    player.PigLevel = 0;
    EXPECT_FALSE(player.HasRedPoint_Pig());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "piggy bank level 0"));
}

// A goal counts only with status 1 and a table row for its day and type. Day 1 starts with
// statuses 0 and 2, so it shows nothing until the second goal is set to 1.
TEST_F(PlayerDataTest, SevenDayRedPointShowsClaimableGoalsOfTheDay) {
    SetTable("SevenGoal", R"([{"day":1,"type":5},{"day":1,"type":7},{"day":2,"type":5}])");
    player.SevenGoalDatas->Goals = {
        {1, 5, 3, 3, 0}, {1, 7, 9, 9, 2}, {2, 5, 1, 1, 1}, {3, 8, 1, 1, 1}};
    EXPECT_FALSE(player.ShowSevenDayRedPoint(1));
    EXPECT_TRUE(player.ShowSevenDayRedPoint(2));
    EXPECT_FALSE(player.ShowSevenDayRedPoint(3));  // no table row for that goal
    player.SevenGoalDatas->Goals[1].Status = 1;
    EXPECT_TRUE(player.ShowSevenDayRedPoint(1));
}

}  // namespace
}  // namespace zeph
