#pragma once

#include "config/TableClass.h"

#include <cstdint>

namespace zeph {

// A target of the daily-benefits window: a cash amount filled by rewarded videos.
struct WithDrawVideoConfig {
    int32_t id{};            // target id
    float amount{};          // yuan
    float randomRatioMin{};  // lowest progress step per video (1 = full)
    float randomRatioMax{};  // highest progress step per video
    int32_t number{};        // withdrawals allowed

    // A uniform float from randomRatioMin to randomRatioMax, both included.
    float RandomResult() const;

    ZEPH_RECORD(WithDrawVideoConfig, id, amount, randomRatioMin, randomRatioMax, number)
};

// The targets of the daily-benefits window.
class WithDrawVideoTbl : public TableClass<WithDrawVideoConfig> {
public:
    ZEPH_TABLE_NAMES(WithDrawVideoTbl, WithDrawVideoConfig)
};

}  // namespace zeph
