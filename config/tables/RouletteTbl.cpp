#include "config/tables/RouletteTbl.h"

#include "engine/random/Random.h"

namespace zeph {

const RouletteConfig* RouletteTbl::Random() const {
    return Chooser().Random(engine::Random::Shared());
}

const RouletteConfig* RouletteTbl::Random(std::mt19937& generator) const {
    return Chooser().Random(generator);
}

const RandomByWeight<RouletteConfig>& RouletteTbl::Chooser() const {
    // The registry creates tables empty, so the chooser has to wait until list is filled.
    if (!_rbw) {
        _rbw.emplace(list);
    }
    return *_rbw;
}

}  // namespace zeph
