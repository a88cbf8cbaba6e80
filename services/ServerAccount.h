#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace services {

// What the stand-in game server keeps about one player. The payments made to the player are in
// the ledger (AccountStore::Payments).
struct ServerAccount {
    std::string playerId;      // the game's player GUID
    std::string gameId;        // the game id of the last connect
    std::int32_t adCoin = 0;   // advertisement coins
    std::int32_t adCount = 0;  // counted rewarded videos
    std::string openId;        // bound WeChat open id ("" while a guest)
    std::string userId;        // bound WeChat user id ("" while a guest)

    ZEPH_RECORD(ServerAccount, playerId, gameId, adCoin, adCount, openId, userId)

    // True while no WeChat account is bound.
    bool Guest() const { return openId.empty() || userId.empty(); }
};

}  // namespace services
