// Levels on the fixed clock: waves released on their timer, the grace-time win with survivors
// walking on, the overflow loss with its pause and clean restart, boss levels, and a strong grid
// winning level after level.
#include "BattleScene.h"

#include "battle/BattleManager.h"
#include "battle/BulletPool.h"
#include "battle/Combat.h"
#include "battle/Enemy.h"
#include "config/tables/EnemyTbl.h"
#include "engine/scene/GameObject.h"
#include "player/PlayerData.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <limits>

namespace zeph::test {

namespace {

class LevelFlowTest : public BattleScene {};

// Spawn points of enemies walking forwards and backwards.
engine::Vec2 Gate(int start) {
    // Start 0 is the left gate and 1 the right one. The scene must be open, since the battle
    // instance is asked.
    return BattleManager::Instance()->SpawnPosition(start);
}

}  // namespace

TEST(BattleLevelsTest, TableLevelsAndLevelsAfterALoss) {
    // Levels up to 50 use their own table level. Above that the 40 table levels 11 to 50 repeat:
    // 51 gives 11, 90 gives 50, and 91 starts again at 11.
    const std::pair<int, int> tableLevels[] = {{1, 1},   {49, 49}, {50, 50}, {51, 11},
                                               {55, 15}, {89, 49}, {90, 50}, {91, 11}};
    for (const auto& [level, table] : tableLevels) {
        EXPECT_EQ(BattleManager::TableLevel(level), table) << level;
    }
    // A loss falls back to 1, 6, 11 or 16, and the fall-back changes at 8, 13 and 18. So 7 goes
    // back to 1 while 8 goes to 6, and a player never falls further than six levels here.
    const std::pair<int, int> afterLoss[] = {{1, 1},   {2, 1},   {7, 1},   {8, 6},  {12, 6},
                                             {13, 11}, {17, 11}, {18, 16}, {22, 16}};
    for (const auto& [level, back] : afterLoss) {
        EXPECT_EQ(BattleManager::LevelAfterLoss(level), back) << level;
    }
}

TEST_F(LevelFlowTest, WavesReleaseOnTheirTimerFromTheirGates) {
    // Wave 1: two forwards a second apart; wave 2 empty; wave 3: one backwards.
    SetLevels({Row(1, 1, 1, 2, 1, 0), Row(1, 3, 2, 1, 1, 1)});
    OpenAtLevel(1);
    struct Moment {
        double at;       // seconds since the level started
        size_t spawned;  // enemies made so far
        int needNum;     // still to spawn
    };
    // Spawned and still to spawn add up to 3 at each moment. Wave 3 comes at 10 s, five seconds
    // per wave before it, so the empty wave 2 still takes its time.
    const Moment moments[] = {{0.5, 1, 2}, {1.5, 2, 1}, {9.5, 2, 1}, {10.5, 3, 0}};
    // Opening the scene has already run one frame, which is taken off the first wait.
    double now = kFrame;
    for (const Moment& moment : moments) {
        Seconds(moment.at - now);
        now = moment.at;
        EXPECT_EQ(Battle().Enemies().size(), moment.spawned) << moment.at;
        EXPECT_EQ(Battle().NeedNum(), moment.needNum) << moment.at;
    }
    const Enemy& forwards = *Battle().Enemies()[0];
    const Enemy& backwards = *Battle().Enemies()[2];
    EXPECT_EQ(forwards.PositionIndex(), 2) << "up the left side, across the top, now down";
    EXPECT_EQ(backwards.PositionIndex(), 1) << "walks up the right side to the second waypoint";
    EXPECT_NEAR(backwards.Position().x, Gate(1).x, 0.01f) << "entered at the right gate";
    // The enemy entered at 10 s and is looked at 10.5 s, so it has walked for half a second.
    EXPECT_NEAR(backwards.Position().y - Gate(1).y, backwards.MoveSpeed() * 0.5f, 5.0f);
    EXPECT_FALSE(Battle().CountingDown());
}

TEST_F(LevelFlowTest, AnEmptyFieldIsNotWonWhileRowsAreHeldBack) {
    SetTuning({{"EnemyNextTime", "1"}});
    SetLevels({Row(1, 1, 1, 1), Row(1, 3, 1, 1)});
    OpenAtLevel(1);
    // Killed at the start, so the field stays empty for nine seconds, far longer than the grace
    // time of one second.
    Walking().front()->EnemyCombat()->SetHealth(0);
    Seconds(9);
    EXPECT_EQ(Player().GameLevel, 1) << "wave 3 is still held back";
    EXPECT_FALSE(Battle().PendingRows().empty());
    // Now at 10.5 s: wave 3 has come at 10 s and the grace time is half over.
    Seconds(1.5);
    EXPECT_TRUE(Battle().PendingRows().empty());
    EXPECT_EQ(Player().GameLevel, 1) << "the grace time runs once every enemy has spawned";
    // At 11.1 s the grace time has passed. The enemy of wave 3 was not killed, so the win depends
    // on time and not on an empty field.
    Seconds(0.6);
    EXPECT_EQ(Player().GameLevel, 2);
}

TEST_F(LevelFlowTest, WonLevelIsSavedAndItsSurvivorsWalkIntoTheNext) {
    SetTuning({{"EnemyNextTime", "3"}});
    SetLevels({Row(7, 1, 1, 1), Row(8, 1, 2, 1)});
    OpenAtLevel(7);
    Seconds(2.9);
    EXPECT_EQ(Player().GameLevel, 7);
    Seconds(0.2);
    EXPECT_EQ(Player().GameLevel, 8);
    // The highest level reached is above the new level, so a win must not lower it.
    EXPECT_EQ(Player().TopGameLevel, 100);
    EXPECT_EQ(Stored().GameLevel, 8) << "every won level is stored at once";
    EXPECT_TRUE(Battle().CountingDown());
    Enemy& survivor = *Battle().Enemies()[0];
    Seconds(BattleManager::kRestartSeconds);
    EXPECT_FALSE(Battle().CountingDown());
    EXPECT_EQ(survivor.State(), EnemyState::Move) << "survivors walk on";
    // The survivor still occupies its place in the pool, so the next enemy needs a second one.
    ASSERT_EQ(Battle().Enemies().size(), 2u);
    EXPECT_EQ(Battle().Enemies()[1]->Config()->type, 2) << "the next level's wave came";
}

TEST_F(LevelFlowTest, OverflowLosesCleansTheRoadAndRestartsTheLevelBelow) {
    // Level 8 loses when its third enemy arrives at 4 s; its wave 2 (due at 5 s, inside the
    // pause) must never come, and level 6 starts with its own count.
    SetTuning({{"TotalEnemy", "2"}, {"enemyDelaySeconds", "2"}});
    SetLevels({Row(8, 1, 1, 3), Row(8, 2, 3, 4), Row(6, 1, 2, 1)});
    OpenAtLevel(8);
    Seconds(3.9);
    EXPECT_EQ(Battle().GetTotalEnemy(), 2) << "the limit itself is allowed";
    EXPECT_EQ(Player().GameLevel, 8);
    // The enemies arrive at 0, 2 and 4 s. The third makes 3 against a limit of 2, which loses the
    // level at 4 s.
    Seconds(0.2);
    EXPECT_EQ(Player().GameLevel, 6);
    EXPECT_EQ(Stored().GameLevel, 6);
    EXPECT_TRUE(Battle().CountingDown());
    EXPECT_TRUE(Find("Main/Battle/GameFailFx").ActiveSelf());
    EXPECT_TRUE(Walking().empty()) << "the road is cleared";
    EXPECT_TRUE(Battle().PendingRows().empty()) << "the lost level's rows are dropped";
    EXPECT_FALSE(Battle().Generating());
    EXPECT_TRUE(UIManager::Instance()->ShowingUI()) << "the failure tip";
    // Now at 5.9 s, past the 5 s at which wave 2 of level 8 would have come.
    Seconds(1.8);
    EXPECT_TRUE(Walking().empty()) << "nothing of the lost level spawns in the pause";
    Seconds(0.2);
    EXPECT_FALSE(Battle().CountingDown());
    EXPECT_FALSE(Find("Main/Battle/GameFailFx").ActiveSelf());
    ASSERT_EQ(Walking().size(), 1u);
    EXPECT_EQ(Walking()[0]->Config()->type, 2) << "level 6's own enemy";
    EXPECT_EQ(Battle().NeedNum(), 0);
    // Level 8 left three enemies in the pool, and level 6 takes one of them instead of making a
    // fourth.
    EXPECT_EQ(Battle().Enemies().size(), 3u) << "the pooled enemies are reused";
}

TEST_F(LevelFlowTest, LosingTheFirstLevelKeepsIt) {
    // With a limit of 0 a single enemy is already one too many.
    SetTuning({{"TotalEnemy", "0"}});
    SetLevels({Row(1, 1, 1, 1)});
    OpenAtLevel(1);
    EXPECT_TRUE(Battle().CountingDown()) << "lost at the first spawn";
    EXPECT_EQ(Player().GameLevel, 1);
    Seconds(BattleManager::kRestartSeconds);
    EXPECT_EQ(Walking().size(), 1u) << "level 1 starts again";
}

TEST_F(LevelFlowTest, AStoredLevelAtTheTopIsWonWithoutWrappingAround) {
    SetTuning({{"EnemyNextTime", "0.5"}});
    SetLevels({});
    // Adding 1 to the largest 32-bit value would overflow, so a win has to leave the level as it
    // is.
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    OpenAtLevel(top);
    // A level without rows has nothing left to spawn, so its grace time of half a second is over
    // by now.
    Seconds(1);
    EXPECT_EQ(Player().GameLevel, top);
}

TEST_F(LevelFlowTest, BossLevelAnnouncesItselfAndTakesItsOwnGraceTime) {
    SetTuning({{"EnemyNextTime", "1"}, {"BossNextTime", "6"}});
    // Level 55 plays table level 15 with every enemy at level 55 / 5 - 5 = 6.
    SetLevels({Row(15, 1, 10, 1, 2)});
    OpenAtLevel(55);
    EXPECT_TRUE(Find("Main/Battle/BossComingFx").ActiveSelf());
    ASSERT_EQ(Battle().Bosses().size(), 1u);
    EXPECT_TRUE(Battle().Enemies().empty()) << "a boss kind comes from the boss pool";
    EXPECT_EQ(Battle().Bosses()[0]->Level(), 6);
    // The ordinary grace time of one second is long over. The boss is never attacked, so the win
    // just after 6 s comes from BossNextTime.
    Seconds(5.9);
    EXPECT_EQ(Player().GameLevel, 55);
    Seconds(0.2);
    EXPECT_EQ(Player().GameLevel, 56);
    EXPECT_EQ(Player().BossRedPocketList.size(), 1u) << "the boss red pocket is queued";
    Seconds(BattleManager::kRestartSeconds);
    EXPECT_FALSE(Find("Main/Battle/BossComingFx").ActiveSelf());
}

TEST_F(LevelFlowTest, StrongGridWinsLevelsInARowWithoutGrowingItsPools) {
    std::vector<LevelConfig> rows;
    for (int level = 1; level <= 12; ++level) {
        // The kinds go round 1, 2 and 3 with the level, and the strength equals the level. Twelve
        // levels leave rows to play after the eighth win.
        rows.push_back(Row(level, 1, 1 + level % 3, 5, level));
    }
    SetLevels(rows);
    OpenAtLevel(1, 30);
    for (int cell = 0; cell < 20; ++cell) {
        Place(cell, ItemType::Item, 30);
    }
    std::vector<bool> results;
    std::vector<size_t> bulletPool;
    // The listener keeps references to the two lists, so they must live as long as frames run that
    // can end a level.
    Battle().onLevelOver.AddListener([&results, &bulletPool](bool won) {
        results.push_back(won);
        bulletPool.push_back(BulletPool::Instance()->Bullets().size());
    });
    // An ASSERT because the checks below read the fourth entry, which exists only if enough levels
    // ended.
    ASSERT_TRUE(RunUntil([&] { return results.size() >= 8; }, 120));
    EXPECT_TRUE(std::all_of(results.begin(), results.end(), [](bool won) { return won; }));
    // Eight wins from level 1 lead to level 9.
    EXPECT_EQ(Player().GameLevel, 9);
    EXPECT_EQ(Stored().GameLevel, 9);
    EXPECT_EQ(Battle().Enemies().size(), 5u) << "every level reuses the five pooled enemies";
    // The projectile pool may grow during the first four levels; its size after the fourth win is
    // the measure for the last.
    EXPECT_EQ(bulletPool.back(), bulletPool[3]) << "nor does the projectile pool grow";
}

}  // namespace zeph::test
