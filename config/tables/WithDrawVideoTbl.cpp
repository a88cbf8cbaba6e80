/*
 * Draws a video's progress step between the two ratios of its target.
 */
#include "config/tables/WithDrawVideoTbl.h"

#include "engine/random/Random.h"

namespace zeph {

float WithDrawVideoConfig::RandomResult() const {
    return engine::Random::RangeFloat(randomRatioMin, randomRatioMax);
}

}  // namespace zeph
