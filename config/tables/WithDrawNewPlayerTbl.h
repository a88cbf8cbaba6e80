#pragma once

#include "config/TableClass.h"

#include <cstdint>

namespace zeph {

// A new-player cash-out step.
struct WithDrawNewPlayerConfig {
    int32_t id{};            // step id
    int32_t unlockLevel{};   // level that unlocks it
    float amount{};          // yuan
    float randomRatioMin{};  // lowest progress step per video
    float randomRatioMax{};  // highest progress step per video
    int32_t withDrawCoin{};  // coins it takes

    // A uniform float from randomRatioMin to randomRatioMax, both included.
    float RandomResult() const;

    ZEPH_RECORD(WithDrawNewPlayerConfig, id, unlockLevel, amount, randomRatioMin, randomRatioMax,
                withDrawCoin)
};

// The new-player cash-out steps.
class WithDrawNewPlayerTbl : public TableClass<WithDrawNewPlayerConfig> {
public:
    ZEPH_TABLE_NAMES(WithDrawNewPlayerTbl, WithDrawNewPlayerConfig)
    using TableClass<WithDrawNewPlayerConfig>::GetConfig;

    // The first step with that id, or nullptr.
    const WithDrawNewPlayerConfig* GetConfig(int id) const override;
};

}  // namespace zeph
