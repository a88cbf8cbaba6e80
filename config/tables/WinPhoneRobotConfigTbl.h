#pragma once

#include "config/TableClass.h"

#include <string>

namespace zeph {

// A simulated winner named in the turntable notices.
struct WinPhoneRobotConfigConfig {
    std::string id{};        // robot key
    std::string nickName{};  // display name

    ZEPH_RECORD(WinPhoneRobotConfigConfig, id, nickName)
};

// The turntable's simulated winners (loaded with the other tables; no screen shows them).
class WinPhoneRobotConfigTbl : public TableClass<WinPhoneRobotConfigConfig> {
public:
    ZEPH_TABLE_NAMES(WinPhoneRobotConfigTbl, WinPhoneRobotConfigConfig)
};

}  // namespace zeph
