#pragma once

#include "engine/json/Json.h"

#include <string>

namespace zeph {

// Body of "connect".
struct ConnectReq {
    std::string playerId;  // the player record's GUID
    std::string gameId;    // the host application's game id

    ZEPH_RECORD(ConnectReq, playerId, gameId)
};

}  // namespace zeph
