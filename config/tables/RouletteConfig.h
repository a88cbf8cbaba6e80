#pragma once

#include "core/IRandomWeight.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace zeph {

// One prize slot of the roulette and the lucky draw.
struct RouletteConfig : IRandomWeight {
    int32_t index{};           // wheel slot, 0 to 7
    int32_t rewardType{};      // 1 energy, 2 red pocket, 3 box, 4 audit money
    int32_t count{};           // amount
    std::string rewardName{};  // prize name
    std::string icon{};        // prize icon
    int32_t weight{};          // draw weight
    int32_t ad{};              // 1: the energy prize needs a video

    // True when the prize needs a rewarded video (ad equals 1).
    bool Ad() const { return ad == 1; }
    // The draw weight.
    int Weight() const override { return weight; }

    ZEPH_RECORD(RouletteConfig, index, rewardType, count, rewardName, icon, weight, ad)
};

}  // namespace zeph
