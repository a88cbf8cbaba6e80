/*
 * Draws a progress step between the record's two ratios, and finds a record by id through the
 * inherited predicate lookup.
 */
#include "config/tables/WithDrawNewPlayerTbl.h"

#include "engine/random/Random.h"

namespace zeph {

float WithDrawNewPlayerConfig::RandomResult() const {
    return engine::Random::RangeFloat(randomRatioMin, randomRatioMax);
}

const WithDrawNewPlayerConfig* WithDrawNewPlayerTbl::GetConfig(int id) const {
    return GetConfig([id](const WithDrawNewPlayerConfig& record) { return record.id == id; });
}

}  // namespace zeph
