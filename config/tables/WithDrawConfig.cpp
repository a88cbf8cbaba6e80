/*
 * Works out the cost, ordinal and number of uses of a cash-out option, treating a maxCount of -1
 * apart in all three.
 */
#include "config/tables/WithDrawConfig.h"

#include "config/tables/IntListText.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace zeph {

std::optional<int32_t> WithDrawConfig::GetCostAdCoin(int withdrawnCount) const {
    const std::optional<std::vector<int32_t>> costs = IntListText::Parse(costAdCoin);
    const std::size_t position = maxCount == -1 ? 0 : static_cast<std::size_t>(withdrawnCount);
    // With maxCount 3 and "10,20,30", one earlier withdrawal gives position 1 and cost 20. A
    // one-time option must list exactly one cost; its position is 0 whatever the count, so only
    // the sign test rejects a negative count there.
    const bool fits = costs && withdrawnCount >= 0 && position < costs->size() &&
                      (maxCount != -1 || costs->size() == 1);
    if (!fits) {
        engine::Log::Error("cash-out option " + std::to_string(id) + " has no cost for use " +
                           std::to_string(withdrawnCount + 1) + " in \"" + costAdCoin + "\"");
        return std::nullopt;
    }
    return (*costs)[position];
}

int32_t WithDrawConfig::GetWithDrawTimes(int withdrawnCount) const {
    return maxCount == -1 ? 1 : withdrawnCount + 1;
}

int32_t WithDrawConfig::Uses() const {
    return maxCount == -1 ? 1 : std::max(maxCount, 0);
}

}  // namespace zeph
