#pragma once

#include <cstdint>

namespace zeph {

// The battle's tuning values, read from the configuration once when the battle starts, so that
// a missing key shows at start-up rather than in the middle of a wave.
struct BattleTuning {
    float minScale = 0;               // enemy scale at spawn
    float maxScale = 0;               // enemy scale once it has walked the move distance
    int TotalEnemy = 0;               // most living enemies the field may hold
    float EnemyNextTime = 0;          // grace time of an ordinary level, seconds
    float BossNextTime = 0;           // grace time of a boss level, seconds
    float enemyDelaySeconds = 0;      // time between two spawns of one wave, seconds
    float LevelRewardCoe = 0;         // factor of the kill reward
    std::int64_t LevelRewardMax = 0;  // cap of the kill reward, coins

    // Reads every value; a missing key raises ConfigKeyNotFound, a malformed one
    // ConfigFormatError.
    static BattleTuning Read();
};

}  // namespace zeph
