#pragma once

#include "engine/json/Json.h"

#include <string>

namespace zeph {

// One listed holder of the dividend pool.
struct BonusPlayerInfo {
    std::string NickName;  // display name
    std::string Photo;     // avatar picture name
    std::string TimeStr;   // join time "HH:mm:ss"

    ZEPH_RECORD(BonusPlayerInfo, NickName, Photo, TimeStr)
};

}  // namespace zeph
