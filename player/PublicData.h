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

    std::vector<RobotData> BonusRobotKeyList;           // robots scheduled to join, not yet joined
    std::vector<std::string> TimerMap;                  // "yyyy-MM-dd" of the days run
    zeph::BonusData BonusData;                          // pool figures
    std::vector<RobotData> RobotKeyList;                // the robot pool, at most 100
    std::int32_t BonusRandomSeed = kDefaultRandomSeed;  // seed of the next robot draw

    ZEPH_RECORD(PublicData, BonusRobotKeyList, TimerMap, BonusData, RobotKeyList, BonusRandomSeed)
};

}  // namespace zeph
