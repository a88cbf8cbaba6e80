#pragma once

#include "player/EGetMoneyType.h"

#include <cstdint>

namespace zeph {

class PlayerData;

// The player record as the battle and its effects reach it: through the scene's save store, which
// BattleManager names among its scene needs. Before the record is loaded nothing is read, paid
// or saved.
class BattleRecord {
public:
    // The loaded player record, or nullptr.
    static PlayerData* Player();
    // Stores the player record now.
    static void Save();
    // Adds coins of a source to the player's money and stores the record at once.
    static void PayMoney(std::int64_t coins, EGetMoneyType type);
};

}  // namespace zeph
