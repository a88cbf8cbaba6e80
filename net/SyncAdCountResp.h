#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// Answer of "syncadcount": the server's advertisement balances.
struct SyncAdCountResp {
    std::int32_t adCoin = 0;   // advertisement coins
    std::int32_t adCount = 0;  // counted videos

    ZEPH_RECORD(SyncAdCountResp, adCoin, adCount)
};

}  // namespace zeph
