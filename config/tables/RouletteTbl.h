#pragma once

#include "config/TableClass.h"
#include "config/tables/RouletteConfig.h"
#include "core/RandomByWeight.h"

#include <optional>
#include <random>

namespace zeph {

// The prizes of the roulette and the lucky draw, one record per wheel slot.
class RouletteTbl : public TableClass<RouletteConfig> {
public:
    ZEPH_TABLE_NAMES(RouletteTbl, RouletteConfig)

    // A prize drawn by weight with the game's shared generator (seeded, a session repeats its
    // draws). The chooser is built from the records at the first draw and kept;
    // an empty table gives nullptr, weights that are all 0 log an error and give the first.
    const RouletteConfig* Random() const;
    // The same with the given generator (a seeded one gives a repeatable sequence).
    const RouletteConfig* Random(std::mt19937& generator) const;

private:
    // The chooser, built at the first draw.
    const RandomByWeight<RouletteConfig>& Chooser() const;

    mutable std::optional<RandomByWeight<RouletteConfig>> _rbw;
};

}  // namespace zeph
