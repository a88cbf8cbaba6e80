// The saves of the dividend simulation: a launch's catch-up of missed days is stored in one
// write that a reload finds whole; the joins of a running game are each stored at once.
#include "DividendFixture.h"

#include "activities/dividends/DividendRecord.h"
#include "activities/dividends/DividendSaveBatch.h"
#include "activities/dividends/RobotTask.h"
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph {
namespace {

// What a reload must find of the pool.
struct PoolState {
    std::vector<std::string> timerMap;
    std::size_t pending;
    int buildings;
    std::vector<std::string> holders;
    int seed;
};

PoolState StateOf(const PublicData& data) {
    std::vector<std::string> holders;
    for (const BonusPlayerInfo& holder : data.BonusData.BonusPlayerInfos) {
        holders.push_back(holder.TimeStr);
    }
    return {data.TimerMap, data.BonusRobotKeyList.size(), data.BonusData.BonusBuildingNum, holders,
            data.BonusRandomSeed};
}

void ExpectSame(const PoolState& stored, const PoolState& run) {
    EXPECT_EQ(stored.timerMap, run.timerMap);
    EXPECT_EQ(stored.pending, run.pending);
    EXPECT_EQ(stored.buildings, run.buildings);
    EXPECT_EQ(stored.holders, run.holders);
    EXPECT_EQ(stored.seed, run.seed);
}

TEST_F(DividendFixture, MissedDaysAreStoredInOneWriteThatAReloadFindsWhole) {
    Launch(At(2026, 3, 2, 11, 0));  // day 1 makes the pool, day 2 waits for noon
    engine::Clock::SetNow(At(2026, 3, 4, 13, 0));
    const std::int64_t before = engine::Prefs::Current().Commits();
    RobotTask::Instance()->StartTask();  // days 2 to 4, every robot joining at once
    EXPECT_EQ(engine::Prefs::Current().Commits() - before, 1);
    const PoolState run = StateOf(Public());
    ASSERT_EQ(run.timerMap.size(), 4U);
    ASSERT_EQ(run.buildings, 10);
    ExpectSame(StateOf(StoredPublic()), run);
}

TEST_F(DividendFixture, RobotsJoiningWhileTheGameRunsAreStoredAtOnce) {
    Launch(At(2026, 3, 2, 11, 59, 30));
    Pass(30);  // the noon run
    ASSERT_EQ(Public().BonusRobotKeyList.size(), 3U);
    ExpectSame(StateOf(StoredPublic()), StateOf(Public()));
    for (int joined = 1; joined <= 3; ++joined) {
        const int buildings = Public().BonusData.BonusBuildingNum;
        while (Public().BonusData.BonusBuildingNum == buildings) {
            Pass(1);
        }
        EXPECT_EQ(StoredPublic().BonusData.BonusBuildingNum, joined) << "robot " << joined;
    }
}

// Batches nest; only the outermost one writes, and only when a save was asked for.
TEST_F(DividendFixture, OnlyTheOutermostBatchWritesAndOnlyWhenAsked) {
    Launch(At(2026, 3, 2, 11, 0));
    engine::Prefs& prefs = engine::Prefs::Current();
    std::int64_t before = prefs.Commits();
    { const DividendSaveBatch idle; }
    EXPECT_EQ(prefs.Commits(), before) << "nothing asked, nothing written";
    {
        const DividendSaveBatch outer;
        {
            const DividendSaveBatch inner;
            DividendRecord::Save();
            DividendRecord::Save();
        }
        EXPECT_EQ(prefs.Commits(), before) << "the inner batch does not write";
        Public().TimerMap.push_back("2026-03-02");
    }
    EXPECT_EQ(prefs.Commits(), before + 1);
    EXPECT_EQ(StoredPublic().TimerMap.back(), "2026-03-02") << "the record as the batch ended";
    before = prefs.Commits();
    DividendRecord::Save();
    EXPECT_EQ(prefs.Commits(), before + 1) << "outside a batch a save writes at once";
}

}  // namespace
}  // namespace zeph
