#pragma once

#include "config/TableClass.h"
#include "config/tables/RouletteConfig.h"
#include "core/RandomByWeight.h"

#include <optional>

namespace zeph {

// The prizes of the roulette and the lucky draw, one record per wheel slot.
class RouletteTbl : public TableClass<RouletteConfig> {
public:
    ZEPH_TABLE_NAMES(RouletteTbl, RouletteConfig)

    // A prize drawn by weight. The chooser is built from the records at the first draw and kept;
    // an empty table gives nullptr, weights that are all 0 log an error and give the first.
    const RouletteConfig* Random() const;

private:
    mutable std::optional<RandomByWeight<RouletteConfig>> _rbw;
};

}  // namespace zeph
