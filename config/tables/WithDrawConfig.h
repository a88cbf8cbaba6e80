#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zeph {

// One option of the cash-out window.
struct WithDrawConfig {
    int32_t id{};              // option id, 1 to 9; options unlock in table order
    float amount{};            // yuan paid out
    std::string costAdCoin{};  // advertisement coins per withdrawal: "10,20,30", one per use
    int32_t maxCount{};        // withdrawals allowed; -1 a one-time option, 0 disabled

    // The advertisement coins the next withdrawal costs after `withdrawnCount` earlier ones: the
    // single cost of a one-time option, else the cost at that position of the list. nullopt
    // (logged) when the text holds no integer there, so a bad table never makes a cash-out free.
    std::optional<int32_t> GetCostAdCoin(int withdrawnCount) const;
    // How often the option may be paid: once for a one-time option (-1), else maxCount; 0 for a
    // disabled option (0) and for a maxCount that means nothing (below -1).
    int32_t Uses() const;
    // The ordinal of the next withdrawal: 1 for a one-time option, else `withdrawnCount` + 1.
    int32_t GetWithDrawTimes(int withdrawnCount) const;

    ZEPH_RECORD(WithDrawConfig, id, amount, costAdCoin, maxCount)
};

}  // namespace zeph
