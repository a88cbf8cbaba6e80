#pragma once

namespace zeph {

// A counted game event: the taskType of a task-table row; stored as its number.
enum class ETaskType {
    EnergyByAd = 1,     // energy taken through an advertisement in the free-energy window
    TotalAdCount = 2,   // an advertisement counted by the player record
    Roulette = 3,       // a roulette or lucky-draw result
    Merge = 4,          // a merge of two heroes below the top level
    Sign = 5,           // a sign-in
    KillEnemy = 6,      // an enemy killed
    TowerMaxLevel = 7,  // set to the new top hero level
    TotalMoney = 8,     // every amount added to Money
    DailyTask = 9,      // a claimed daily task
    Tower = 10,         // a hero bought
    DH = 11,            // nothing counts it
};

// The tab a task is listed under: the tabType of a task-table row.
enum class ETaskTabType {
    DailyTask = 1,    // reset every day
    Archivement = 2,  // unlocked one after another, never reset
    Bonus = 3,        // never reset; hidden in audit mode
};

// What a task pays: the rewardType of a task-table row.
enum class ETaskRewardType {
    Money = 1,
    Energy = 2,
    Box = 3,
    AuditMoney = 4,
};

}  // namespace zeph
