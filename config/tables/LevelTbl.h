#pragma once

#include "config/TableClass.h"

#include <cstdint>

namespace zeph {

// One row of a battle level: a group of enemies released in one wave.
struct LevelConfig {
    int32_t id{};          // battle level number
    int32_t wave{};        // wave number within the level, from 1
    int32_t type{};        // enemy kind (EnemyConfig::type)
    int32_t num{};         // number of enemies
    int32_t level{};       // enemy strength level (a hero level)
    float redPocektPro{};  // chance value of the red pocket after the level is cleared
    float speed{};         // added to the kind's moving speed
    int32_t start{};       // 0: start at the first spawn point, 1: at the second, walking back

    ZEPH_RECORD(LevelConfig, id, wave, type, num, level, redPocektPro, speed, start)
};

// The enemy waves of every battle level; readers take the rows of a level with GetConfigAll.
class LevelTbl : public TableClass<LevelConfig> {
public:
    ZEPH_TABLE_NAMES(LevelTbl, LevelConfig)
};

}  // namespace zeph
