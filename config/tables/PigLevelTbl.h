#pragma once

#include "config/TableClass.h"

#include <cstdint>
#include <string>

namespace zeph {

// One level of the piggy bank.
struct PigLevelConfig {
    int32_t level{};        // piggy-bank level
    int32_t needAdCoin{};   // advertisement coins to fill this level
    int32_t costAdCoin{};   // advertisement coins one feed takes
    std::string pigIcon{};  // picture of the pig at this level
    int32_t money{};        // coins the level stands for

    ZEPH_RECORD(PigLevelConfig, level, needAdCoin, costAdCoin, pigIcon, money)
};

// The piggy-bank levels; the record of level L is at list position L - 1.
class PigLevelTbl : public TableClass<PigLevelConfig> {
public:
    ZEPH_TABLE_NAMES(PigLevelTbl, PigLevelConfig)
};

}  // namespace zeph
