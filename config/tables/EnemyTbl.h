#pragma once

#include "config/TableClass.h"

#include <cstdint>
#include <string>

namespace zeph {

// One enemy kind: its look, base figures and whether it is a boss.
struct EnemyConfig {
    int32_t type{};           // enemy kind, referenced by the level table
    std::string ImageName{};  // picture and animation name
    float baseHealth{};       // health factor applied to the hero attack of the enemy's level
    float moveSpeed{};        // base walking speed
    int64_t healthRadio{};    // second health factor
    int32_t isBoss{};         // 1 for a boss

    ZEPH_RECORD(EnemyConfig, type, ImageName, baseHealth, moveSpeed, healthRadio, isBoss)
};

// The enemy kinds; readers search the list by type.
class EnemyTbl : public TableClass<EnemyConfig> {
public:
    ZEPH_TABLE_NAMES(EnemyTbl, EnemyConfig)
};

}  // namespace zeph
