#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace zeph {

// One simulated dividend player.
struct RobotData {
    std::string Id;          // robot id
    std::string NickName;    // display name
    std::string Photo;       // avatar picture name
    std::int32_t Level = 0;  // shown level
    std::string Parm;        // extra value of the simulation

    ZEPH_RECORD(RobotData, Id, NickName, Photo, Level, Parm)
};

}  // namespace zeph
