/*
 * Gives battle code access to the loaded player record and saves it right after each payment.
 */
#include "battle/BattleRecord.h"

#include "core/SceneContext.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"

namespace zeph {

PlayerData* BattleRecord::Player() {
    return DataManager::LoadedPlayer();
}

void BattleRecord::Save() {
    SceneContext::Get<DataManager>().SavePlayerData();
}

void BattleRecord::PayMoney(std::int64_t coins, EGetMoneyType type) {
    // With no record loaded the coins are dropped, not kept for later.
    if (PlayerData* player = Player()) {
        player->AddMoney(coins, type);
        Save();
    }
}

}  // namespace zeph
