#pragma once

#include "engine/json/Json.h"
#include "player/BonusData.h"
#include "player/RobotData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

// The stored state of the simulated dividend players.
struct PublicData {
    // Seed of the dividend simulation of a new record.
    static constexpr std::int32_t kDefaultRandomSeed = 2020;

    std::vector<RobotData> BonusRobotKeyList;           // robots listed as holders
    std::vector<std::string> TimerMap;                  // timer entries of the simulation
    zeph::BonusData BonusData;                          // pool figures
    std::vector<RobotData> RobotKeyList;                // robots of the player lists
    std::int32_t BonusRandomSeed = kDefaultRandomSeed;  // seed of the simulation

    ZEPH_RECORD(PublicData, BonusRobotKeyList, TimerMap, BonusData, RobotKeyList, BonusRandomSeed)
};

}  // namespace zeph
