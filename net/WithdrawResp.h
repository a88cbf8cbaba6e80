#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// Answer of "withdraw": whether the server paid, and its advertisement balances after it.
struct WithdrawResp {
    // Value of a balance the answer does not carry (the server never answers a negative one).
    static constexpr std::int32_t kAbsent = -1;

    bool success = false;            // the server paid (now or for an earlier send of this id)
    std::int32_t adCoin = kAbsent;   // advertisement coins left
    std::int32_t adCount = kAbsent;  // counted videos

    ZEPH_RECORD(WithdrawResp, success, adCoin, adCount)

    // True when the answer carries both balances.
    bool HasBalances() const { return adCoin >= 0 && adCount >= 0; }
};

}  // namespace zeph
