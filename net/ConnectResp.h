#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace zeph {

// Answer of "connect".
struct ConnectResp {
    std::string token;         // sent in the header of every later message
    std::string signKey;       // key of every later message's cipher
    std::int32_t adCoin = 0;   // the player's advertisement coins on the server
    std::int32_t adCount = 0;  // the player's counted videos on the server
    bool guest = false;        // true while no WeChat account is bound

    ZEPH_RECORD(ConnectResp, token, signKey, adCoin, adCount, guest)
};

}  // namespace zeph
