// Every counted event at the place it happens, as one table: which daily task, achievement, bonus
// task and seven-day goal it moves, on the third day of the event with the shipped tables.
#include "GridScene.h"

#include "activities/tasks/TaskList.h"
#include "battle/BattleManager.h"
#include "battle/Combat.h"
#include "battle/Enemy.h"
#include "battle/EnemyState.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "player/TaskData.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace zeph::test {
namespace {

// A goal by (type, day).
using GoalKey = std::pair<int, int>;

// Every task count by id and every seven-day goal's progress.
struct Counts {
    std::map<std::string, int> tasks;
    std::map<GoalKey, int> goals;
};

Counts CountsOf(const PlayerData& player) {
    Counts counts;
    for (const TaskItemData& task : player.TaskData->Tasks) {
        counts.tasks[task.TaskId] = task.Count;
    }
    for (const SevenGoalItemData& goal : player.SevenGoalDatas->Goals) {
        counts.goals[{goal.Type, goal.Day}] = goal.CurrentProgress;
    }
    return counts;
}

// The entries that changed from `before` to `after`, by how much.
template <class Key>
std::map<Key, int> Changes(const std::map<Key, int>& before, const std::map<Key, int>& after) {
    std::map<Key, int> changes;
    for (const auto& [key, value] : after) {
        const auto found = before.find(key);
        const int old = found == before.end() ? 0 : found->second;
        if (value != old) {
            changes[key] = value - old;
        }
    }
    return changes;
}

class TaskCountingTest : public GridScene {
protected:
    // A player past the tutorial at hero level 7 on the third day of the event, with every task
    // entry made, two pairs of heroes to merge and energy to buy.
    void SetUp() override {
        GridScene::SetUp();
        Open([](PlayerData& player) {
            player.InGuide = false;
            player.Level = 7;
            player.Energy = 10;
            player.SevenGoalDatas->StartTime = "2026-03-08";
            TaskList::CreateEntries(*player.TaskData);
        });
    }

    // Kills the first enemy on the road, waiting for one to walk.
    void KillAnEnemy() const {
        for (int frame = 0; frame < 600; ++frame) {
            for (Enemy* enemy : BattleManager::Instance()->Enemies()) {
                if (enemy->Object().ActiveSelf() && enemy->State() == EnemyState::Move) {
                    enemy->EnemyCombat()->SetHealth(0);
                    Seconds(2 * kFrame);
                    return;
                }
            }
            game->Step(kFrame);
        }
        FAIL() << "no enemy walked";
    }
};

// Every step `first`, `first` + 1 ... of an achievement chain moving by `by`: a chain's steps
// count together, the window shows only the one unlocked.
std::map<std::string, int> Chain(int first, int steps, int by) {
    std::map<std::string, int> moves;
    for (int step = 0; step < steps; ++step) {
        moves[std::to_string(first + step)] = by;
    }
    return moves;
}

// Two maps in one.
std::map<std::string, int> operator+(std::map<std::string, int> a,
                                     const std::map<std::string, int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

struct CountCase {
    const char* event;
    std::function<void()> prepare;  // before the counts are read
    std::function<void()> happen;
    std::map<std::string, int> tasks;  // task id -> how much its count moves
    std::map<GoalKey, int> goals;      // (goal type, day) -> how much its progress moves
};

TEST_F(TaskCountingTest, EachEventMovesItsTasksAndGoals) {
    using T = SevenGoalType;
    // Today is day 3: merge and kill goals of days 1 and 3 count, those of later days do not;
    // only the top-level goal counts on every day.
    const auto none = [] {};
    const auto heroes = [this](int level) {
        return [this, level] {
            Place(0, ItemType::Item, level);
            Place(1, ItemType::Item, level);
            Seconds(0.7);  // the drag cool-down of the merge before
        };
    };
    const std::vector<CountCase> cases = {
        // First, while no hero shoots, so that only this kill counts.
        {"kill",
         none,
         [this] { KillAnEnemy(); },
         std::map<std::string, int>{{"1003", 1}} + Chain(2201, 6, 1),
         {{{T::Enemy, 1}, 1}}},
        {"buy", none, [this] { Tap(Find("Main/Package/BuyBtn")); }, {{"1002", 1}, {"3002", 1}}, {}},
        {"advertisement",
         none,
         [this] { Player().AddAdCount(); },
         // The advertisement goal counts only the video it offers itself.
         std::map<std::string, int>{{"1004", 1}, {"3001", 1}} + Chain(2401, 5, 1),
         {}},
        {"grid red bag of 300 coins",
         none,
         [this] { Player().AddMoney(300, EGetMoneyType::Board); },
         Chain(2301, 5, 300),
         {{{T::DropRedPocket, 3}, 1}}},
        {"task reward of 300 coins",
         none,
         [this] { Player().AddMoney(300, EGetMoneyType::Task); },
         Chain(2301, 5, 300),
         {}},
        {"three sign-ins on a task of one",
         none,
         [this] { Player().AddTaskCount(ETaskType::Sign, 3); },
         {{"1006", 1}},
         {}},
        {"merge",
         heroes(3),
         [this] { DragCell(0, 1); },
         std::map<std::string, int>{{"1001", 1}} + Chain(2101, 6, 1),
         {{{T::Compose, 1}, 1}}},
        {"merge to a new top level (8)",
         heroes(7),
         [this] { DragCell(0, 1); },
         // The top-level tasks take the level itself, capped at their targets; the new-hero goal
         // of day 4 waits for its day.
         std::map<std::string, int>{{"1001", 1}, {"2001", 5}} + Chain(2101, 6, 1) +
             Chain(2002, 13, 8),
         {{{T::Compose, 1}, 1},
          {{T::MaxLevel, 2}, 1},
          {{T::MaxLevel, 5}, 1},
          {{T::MaxLevel, 7}, 1}}},
    };
    for (const CountCase& c : cases) {
        c.prepare();
        const Counts before = CountsOf(Player());
        c.happen();
        const Counts after = CountsOf(Player());
        EXPECT_EQ(Changes(before.tasks, after.tasks), c.tasks) << c.event;
        EXPECT_EQ(Changes(before.goals, after.goals), c.goals) << c.event;
        const Counts stored = CountsOf(Stored());
        EXPECT_EQ(stored.tasks, after.tasks) << c.event << ": saved";
        EXPECT_EQ(stored.goals, after.goals) << c.event << ": saved";
    }
}

}  // namespace
}  // namespace zeph::test
