#pragma once

#include "config/TableClass.h"

#include <cstdint>
#include <string>

namespace zeph {

// A simulated player of the dividend list.
struct RobotConfig {
    int32_t id{};            // robot number
    std::string nickName{};  // display name
    std::string photo{};     // avatar picture

    ZEPH_RECORD(RobotConfig, id, nickName, photo)
};

// The robot players of the dividend list.
class RobotTbl : public TableClass<RobotConfig> {
public:
    ZEPH_TABLE_NAMES(RobotTbl, RobotConfig)
};

}  // namespace zeph
