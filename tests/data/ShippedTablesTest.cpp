/*
 * Checks the contents of the shipped tables: counts, numbering without gaps, value ranges, and
 * references from one table to another. The fixture loads the normal or the audit set before each
 * test body, so every test runs once for each and reads finished tables. Most checks walk the
 * records in `list`, and some also go through the tables' own lookups to prove that positions, ids
 * and texts agree. Sizes and pointers are asserted before code that depends on them, which ends
 * the test there, while plain expectations let the remaining rows be reported too. Some checks
 * concern audit mode alone and return early for the normal set.
 */
#include "ShippedSet.h"
#include "config/TableRegistry.h"
#include "config/tables/BonusTbl.h"
#include "config/tables/CellTbl.h"
#include "config/tables/EnemyTbl.h"
#include "config/tables/HeroTbl.h"
#include "config/tables/LevelTbl.h"
#include "config/tables/LevelUpRewardTbl.h"
#include "config/tables/LevelUpTbl.h"
#include "config/tables/PigLevelTbl.h"
#include "config/tables/RobotTbl.h"
#include "config/tables/RouletteTbl.h"
#include "config/tables/SevenGoalTbl.h"
#include "config/tables/SevenGoalWithDrawItemTbl.h"
#include "config/tables/ShopTbl.h"
#include "config/tables/SignOnlineRewardTbl.h"
#include "config/tables/SignTbl.h"
#include "config/tables/TaskTbl.h"
#include "config/tables/TechnologyTbl.h"
#include "config/tables/WinPhoneMiscTbl.h"
#include "config/tables/WinPhoneTurntableRewardsTbl.h"
#include "config/tables/WithDrawTbl.h"
#include "config/tables/WithDrawVideoTbl.h"
#include "tests/support/CaseName.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace zeph {
namespace {

using test::ShippedSet;

// Compared for equality, so adding or removing a hero level in the data means changing this number
// too.
constexpr int kTopHeroLevel = 72;
// A minimum: the table may hold more cells than this.
constexpr int kGridCells = 17;
// Levels 1 to 50 must have rows of their own. The cell test uses one level more, 51, as the point
// where every cell has to be open.
constexpr int kBattleLevels = 50;

class ShippedTablesTest : public ShippedSet {};

TEST_P(ShippedTablesTest, EveryTableTypeLoadsWithRecordsAndNoError) {
    // Errors are counted while the fixture loads the set, before this body starts, so the count
    // covers the whole load.
    EXPECT_EQ(LoadErrors(), 0);
    EXPECT_EQ(TableManager::AllDics().size(), TableRegistry::Game().Size());
    for (const auto& [name, table] : TableManager::AllDics()) {
        // A null entry still counts towards the size compared above, so the pointers need their
        // own check.
        EXPECT_NE(table, nullptr) << name;
    }
    EXPECT_FALSE(Table<HeroTbl>().list.empty());
}

TEST_P(ShippedTablesTest, HeroesAreLevelsOneToTheTopInOrderAndGrowStronger) {
    const auto& heroes = Table<HeroTbl>().list;
    ASSERT_EQ(heroes.size(), static_cast<std::size_t>(kTopHeroLevel));
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const HeroConfig& hero = heroes[i];
        SCOPED_TRACE(hero.Level);
        // Index 0 holds level 1 and index 71 holds level 72, so a swapped, missing or repeated row
        // shows at its position.
        EXPECT_EQ(hero.Level, static_cast<int>(i) + 1);
        EXPECT_EQ(hero.ImageName, "hero_" + std::to_string(hero.Level));
        EXPECT_FALSE(hero.Name.empty());
        // The product is cut to a whole number before the comparison: 0.5 times 1 becomes 0 and
        // fails, 0.5 times 2 becomes 1 and passes.
        EXPECT_GT(static_cast<int64_t>(hero.AttackSpeed * static_cast<float>(hero.Attack)), 0);
        EXPECT_GE(hero.BuyLevelMin, 1);
        EXPECT_LE(hero.BuyLevelMin, hero.BuyLevelMax);
        // Together with the two checks above this gives 1 <= min <= max <= level, so the hero of
        // level 1 can have only 1 and 1.
        EXPECT_LE(hero.BuyLevelMax, hero.Level);
        EXPECT_LE(hero.MergeRedPocketMin, hero.MergeRedPocketMax);
        EXPECT_LE(hero.MergeFlyRedPocketMin, hero.MergeFlyRedPocketMax);
        // Chances are percentages: advertisements and red pockets come now and then.
        for (int chance : {hero.BuyFSAdRate, hero.MergeFSAdPro, hero.LittleRedPocketPro}) {
            EXPECT_GE(chance, 0);
            EXPECT_LE(chance, 20);
        }
        // Unlike the chances in the loop above, this one may not be 0, and its ceiling is 30
        // instead of 20.
        EXPECT_GT(hero.MergeRedPocketPro, 0);
        EXPECT_LE(hero.MergeRedPocketPro, 30);
        EXPECT_GE(hero.Critical, 0);
        EXPECT_LE(hero.Critical, 100);
        // The first row has no lower neighbour to compare with.
        if (i > 0) {
            const HeroConfig& lower = heroes[i - 1];
            // Attack must rise at every step, while the values checked below it may stay equal
            // from one level to the next.
            EXPECT_GT(hero.Attack, lower.Attack);
            EXPECT_LE(hero.AttackSpeed, lower.AttackSpeed);  // seconds between shots
            EXPECT_GE(hero.BuyLevelMin, lower.BuyLevelMin);
            EXPECT_GE(hero.BuyLevelMax, lower.BuyLevelMax);
        }
    }
    // Neighbours may be equal, so a constant column would pass the loop. Comparing both ends
    // demands at least one real increase.
    EXPECT_GT(heroes.back().BuyLevelMax, heroes.front().BuyLevelMax);
}

TEST_P(ShippedTablesTest, BattleLevelsHaveWavesOfKnownEnemiesAndABossEveryFifthLevel) {
    const EnemyTbl& enemies = Table<EnemyTbl>();
    const HeroTbl& heroes = Table<HeroTbl>();
    const LevelTbl& levels = Table<LevelTbl>();
    for (int id = 1; id <= kBattleLevels; ++id) {
        SCOPED_TRACE(id);
        const auto rows =
            levels.GetConfigAll([id](const LevelConfig& row) { return row.id == id; });
        // Ends the test on an empty level, because reading the first and last wave below needs at
        // least one row.
        ASSERT_FALSE(rows.empty());
        // Several rows may share a wave, and the set keeps each number once, so its size is the
        // number of different waves.
        std::set<int> waves;
        bool boss = false;
        for (const LevelConfig* row : rows) {
            waves.insert(row->wave);
            EXPECT_GT(row->num, 0);
            EXPECT_TRUE(row->start == 0 || row->start == 1);
            const EnemyConfig* kind =
                enemies.GetConfig([row](const EnemyConfig& e) { return e.type == row->type; });
            // The lookup result is dereferenced right after this, so a row with an unknown kind
            // must end the test here.
            ASSERT_NE(kind, nullptr) << "enemy kind " << row->type;
            boss = boss || kind->isBoss == 1;
            const HeroConfig* strength = heroes.GetConfig(row->level);
            ASSERT_NE(strength, nullptr) << "enemy level " << row->level;
            // The strength of an enemy comes from the hero record of the row's level, so a change
            // to hero attack also moves these results.
            const float health = kind->baseHealth * static_cast<float>(strength->Attack) *
                                 static_cast<float>(kind->healthRadio);
            // The two limits keep the result meaningful as an int64_t: 0.9 would be cut to 0. The
            // upper limit becomes 2^63 as a float, which no longer fits, so the comparison is
            // strict.
            EXPECT_GE(health, 1.0f);
            EXPECT_LT(health, static_cast<float>(std::numeric_limits<int64_t>::max()));
        }
        EXPECT_EQ(*waves.begin(), 1);
        // With 1 as the lowest wave, a highest wave equal to the count rules out gaps: waves 1, 2
        // and 4 give a count of 3 but a highest of 4.
        EXPECT_EQ(*waves.rbegin(), static_cast<int>(waves.size()));  // no wave without enemies
        // Works both ways: level 5 must have a boss and level 4 must not.
        EXPECT_EQ(boss, id % 5 == 0);
    }
    // From level 51 on the enemies take hero level L / 5 - 5: the table must hold them.
    EXPECT_NE(heroes.GetConfig(51 / 5 - 5), nullptr);
}

TEST_P(ShippedTablesTest, CellsCoverTheGridSomeOpenAtOnceTheRestWithBattleLevels) {
    const CellTbl& cells = Table<CellTbl>();
    ASSERT_GE(cells.list.size(), static_cast<std::size_t>(kGridCells));
    int openAtStart = 0;
    for (std::size_t i = 0; i < cells.list.size(); ++i) {
        // A cell opens once the level passed in is above its own, so those usable at level 1 are
        // the ones with a level below 1.
        openAtStart += cells.GetCanUse(static_cast<int>(i), 1) ? 1 : 0;
        EXPECT_TRUE(cells.GetCanUse(static_cast<int>(i), kBattleLevels + 1)) << i;
    }
    EXPECT_GT(openAtStart, 1);  // the tutorial needs cell 1
    // With the check above, at least two cells start open and at least one starts locked.
    EXPECT_LT(openAtStart, static_cast<int>(cells.list.size()));
}

TEST_P(ShippedTablesTest, LevelUpCurveHasEveryLevelFromOneWithoutGapsAndClaimableRewards) {
    const auto& levels = Table<LevelUpTbl>().list;
    ASSERT_FALSE(levels.empty());
    std::set<int> seen;
    for (const LevelUpConfig& level : levels) {
        seen.insert(level.Level);
        EXPECT_GT(level.LevelUpExp, 0);
        // 2 (cash-out) has no claim path; cash money is not paid in audit mode.
        const std::set<int> kinds = Audit() ? std::set<int>{0, 3, 4, 5} : std::set<int>{0, 1, 3, 5};
        EXPECT_TRUE(kinds.contains(level.LevelUpRewardType)) << level.Level;
        // Kind and amount must agree: kind 0 goes with no amount and any other kind with a
        // positive one, so kind 3 with 0 fails, as does kind 0 with 5.
        EXPECT_EQ(level.LevelUpRewardType > 0, level.LevelUpRewardCount > 0) << level.Level;
    }
    // Equal sizes rule out duplicates. With lowest 1 and highest n for n rows, the levels are then
    // exactly 1 to n, in whatever order the rows stand.
    EXPECT_EQ(seen.size(), levels.size());
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), static_cast<int>(levels.size()));
    for (const LevelUpRewardConfig& reward : Table<LevelUpRewardTbl>().list) {
        // Needs the complete set from the loop above, as a reward may name any level of the curve.
        EXPECT_TRUE(seen.contains(reward.Level)) << reward.Level;
    }
}

TEST_P(ShippedTablesTest, TurntableRoundsHoldEightSlotsAndACashRecordEach) {
    const WinPhoneTurntableRewardsTbl& pool = Table<WinPhoneTurntableRewardsTbl>();
    const auto rounds = pool.GetTurntableRewardsMap();
    // The count equals the highest round and the loop finds each round from 1 up, so no number is
    // skipped and no extra round exists.
    ASSERT_EQ(static_cast<int>(rounds.size()), pool.MaxRound());
    for (int round = 1; round <= pool.MaxRound(); ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(rounds.contains(round));
        const auto& slots = rounds.at(round);
        ASSERT_EQ(slots.size(), 8u);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // The position of a slot in its round must equal its stored index, 0 to 7.
            EXPECT_EQ(slots[i]->rewardIndex, static_cast<int>(i));
            EXPECT_GE(slots[i]->weight, 0);
        }
        EXPECT_NE(pool.FirstMoneyReward(round), nullptr);
    }
    const WinPhoneMiscConfig* misc = Table<WinPhoneMiscTbl>().First();
    ASSERT_NE(misc, nullptr);
    // The switch must be on in the normal set and off in the audit set.
    EXPECT_EQ(misc->openFunction, !Audit());
    EXPECT_GE(Table<WinPhoneMiscTbl>().SignPhoneChipList().size(), 7u);
}

TEST_P(ShippedTablesTest, ActivityTablesHaveTheirDaysSlotsAndLevels) {
    EXPECT_GE(Table<SignTbl>().list.size(), 7u);
    for (std::size_t i = 0; i < Table<SignTbl>().list.size(); ++i) {
        EXPECT_EQ(Table<SignTbl>().list[i].day, static_cast<int>(i) + 1);
    }
    const auto& milestones = Table<SignOnlineRewardTbl>().list;
    ASSERT_EQ(milestones.size(), 4u);
    for (std::size_t i = 1; i < milestones.size(); ++i) {
        // Starts at the second row and compares with the one before, so equal minimums fail as
        // well as falling ones.
        EXPECT_GT(milestones[i].min, milestones[i - 1].min);
    }
    const auto& wheel = Table<RouletteTbl>().list;
    ASSERT_EQ(wheel.size(), 8u);
    int weights = 0;
    for (std::size_t i = 0; i < wheel.size(); ++i) {
        EXPECT_EQ(wheel[i].index, static_cast<int>(i));
        weights += wheel[i].weight;
    }
    // Single slots may weigh 0, but a total of 0 would make the draw log an error and fall back to
    // the first slot.
    EXPECT_GT(weights, 0);
    const auto& pig = Table<PigLevelTbl>().list;
    ASSERT_GE(pig.size(), 2u);
    for (std::size_t i = 0; i < pig.size(); ++i) {
        EXPECT_EQ(pig[i].level, static_cast<int>(i) + 1);
        EXPECT_GT(pig[i].needAdCoin, 0);
        EXPECT_GT(pig[i].costAdCoin, 0);
    }
    const auto& days = Table<BonusTbl>().list;
    ASSERT_GE(days.size(), 365u);
    for (std::size_t i = 0; i < days.size(); ++i) {
        // The bonus lookup goes by position and ignores the stored day, so the two must agree for
        // a day to find its own record.
        EXPECT_EQ(days[i].day, static_cast<int>(i) + 1);
    }
    EXPECT_GE(Table<RobotTbl>().list.size(), 100u);  // the dividend pool takes the first 100
    for (std::size_t i = 0; i < Table<ShopTbl>().list.size(); ++i) {
        // Comparing addresses proves that text "1" leads to the first record itself, "2" to the
        // second and so on. A gap or a repeated id would give null or another row.
        EXPECT_EQ(Table<ShopTbl>().GetConfig(std::to_string(i + 1)), &Table<ShopTbl>().list[i]);
    }
    for (std::size_t i = 0; i < Table<TechnologyTbl>().list.size(); ++i) {
        const auto& study = Table<TechnologyTbl>().list[i];
        EXPECT_EQ(Table<TechnologyTbl>().GetConfig(std::to_string(i + 1)), &study);
        EXPECT_GT(study.PerNeedTime, 0);
    }
    EXPECT_NE(Table<SevenGoalWithDrawItemTbl>().GetWithDrawItem(1), nullptr);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_FALSE(Table<SevenGoalTbl>().GetSevenGoalItemByDay(day).empty()) << day;
    }
}

TEST_P(ShippedTablesTest, TasksAreUniqueAndTheirChainsLinkToExistingTasks) {
    const TaskTbl& tasks = Table<TaskTbl>();
    std::set<std::string> ids;
    for (const TaskConfig& task : tasks.list) {
        EXPECT_TRUE(ids.insert(task.taskId).second) << task.taskId;
        EXPECT_GT(task.needCount, 0);
        EXPECT_GE(task.taskType, 1);
        EXPECT_LE(task.taskType, 10);  // 11 is counted by nothing
        if (!task.preTaskId.empty()) {
            // The whole table is searched, so a predecessor may also stand below the task that
            // names it. An empty text means the task has none.
            EXPECT_NE(tasks.GetConfig(task.preTaskId), nullptr) << task.taskId;
        }
    }
}

TEST_P(ShippedTablesTest, CashOptionsCostAdCoinsForEveryUseAndAuditModeNeverPaysCash) {
    for (const WithDrawConfig& option : Table<WithDrawTbl>().list) {
        SCOPED_TRACE(option.id);
        EXPECT_GE(option.id, 1);
        EXPECT_LE(option.id, 9);
        // Every option must have a count of 0 in the audit set, and no option may have one in the
        // normal set.
        EXPECT_EQ(option.maxCount == 0, Audit());
        // At least use 0 is tried, even for a count of 0 or -1. A count of 3 tries uses 0, 1 and
        // 2, each of which needs a cost.
        for (int used = 0; used < std::max(1, option.maxCount); ++used) {
            EXPECT_TRUE(option.GetCostAdCoin(used).has_value()) << used;
        }
    }
    if (!Audit()) {
        return;
    }
    for (const WithDrawVideoConfig& target : Table<WithDrawVideoTbl>().list) {
        EXPECT_EQ(target.number, 0);
    }
    // Each table numbers its kinds in its own way, so the excluded number differs between these
    // loops: 1 for tasks and studies, 2 for the wheel.
    for (const TaskConfig& task : Table<TaskTbl>().list) {
        EXPECT_NE(task.rewardType, 1) << task.taskId;
        EXPECT_NE(task.tabType, 3) << task.taskId;  // the bonus tab is hidden
    }
    for (const SignConfig& day : Table<SignTbl>().list) {
        EXPECT_NE(day.rewardType, SignTbl::RewardType_Money);
    }
    for (const RouletteConfig& slot : Table<RouletteTbl>().list) {
        EXPECT_NE(slot.rewardType, 2);
    }
    for (const StudyItemConfig& study : Table<TechnologyTbl>().list) {
        EXPECT_NE(study.AwardType, 1);
    }
    for (const SevenGoalConfig& goal : Table<SevenGoalTbl>().list) {
        EXPECT_NE(goal.type, 10);  // no turntable in audit mode
    }
}

// In audit mode a row's reward is named beside its picture: the picture is that reward's, and
// money is drawn as coins, never as a red pocket; no goal asks for the red bags audit mode never
// drops.
TEST_P(ShippedTablesTest, InAuditModeEveryRewardIsDrawnAsWhatItsNameSays) {
    if (!Audit()) {
        return;
    }
    // Keys must match the reward names in the data exactly. A name absent from this map fails, so
    // a new audit reward needs an entry here.
    const std::map<std::string, std::string> pictureOf{
        {"金币", "icon_coin"}, {"体力", "icon_energy"}, {"礼盒", "icon_box"}};
    const auto expectPicture = [&](const std::string& name, const std::string& picture,
                                   const std::string& row) {
        const auto found = pictureOf.find(name);
        // Inside a lambda this leaves only the lambda, so one unknown name is reported and the
        // remaining rows are still checked. It also guards the dereference on the next line.
        ASSERT_NE(found, pictureOf.end()) << row << ": an audit reward named " << name;
        EXPECT_EQ(picture, found->second) << row << " (" << name << ")";
    };
    for (const SevenGoalConfig& goal : Table<SevenGoalTbl>().list) {
        EXPECT_NE(goal.type, 5) << "audit mode drops no red bags to collect";
        expectPicture(
            goal.rewardName, goal.icon,
            "seven-day goal " + std::to_string(goal.day) + "/" + std::to_string(goal.type));
    }
    for (const TaskConfig& task : Table<TaskTbl>().list) {
        expectPicture(task.rewardName, task.rewardIcon, "task " + task.taskId);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSets, ShippedTablesTest, testing::Bool(), test::AuditName);

}  // namespace
}  // namespace zeph
