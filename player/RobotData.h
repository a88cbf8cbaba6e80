#pragma once

#include "config/tables/RobotTbl.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace zeph {

// One simulated dividend player: a candidate of the pool until it joins as a holder.
struct RobotData {
    // Level of a robot that may still be drawn.
    static constexpr std::int32_t kCandidateLevel = 39;
    // Level of a robot that has joined the pool.
    static constexpr std::int32_t kJoinedLevel = 40;

    std::string Id;          // "robot_" and the Robot record's id
    std::string NickName;    // display name
    std::string Photo;       // avatar picture name
    std::int32_t Level = 0;  // kCandidateLevel or kJoinedLevel
    std::string Parm;        // scheduled join time "yyyy-MM-dd HH:mm:ss"; empty until scheduled

    ZEPH_RECORD(RobotData, Id, NickName, Photo, Level, Parm)

    // A candidate made from a Robot record.
    static RobotData FromConfig(const RobotConfig& config) {
        return RobotData{"robot_" + std::to_string(config.id),
                         config.nickName,
                         config.photo,
                         kCandidateLevel,
                         {}};
    }
    // Takes every field of another robot.
    void ChangeRobotData(const RobotData& other) { *this = other; }
};

}  // namespace zeph
