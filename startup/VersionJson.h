#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace zeph {

// The version document read at start-up (plain JSON).
struct VersionJson {
    std::int32_t Version = 0;     // version of the current configuration data
    std::int32_t UpdateType = 0;  // an EUpdateType: what to do when Version is newer
    std::string UpdateURL;        // table document (type 1) or package download page (type 2)
    std::int32_t Audit = 0;       // 1 switches audit mode on, anything else off
    std::int32_t CheckIds = 0;    // 1 requires the real-name check
    std::string AppSecret;        // the real-name secret, encrypted with the built-in cipher

    ZEPH_RECORD(VersionJson, Version, UpdateType, UpdateURL, Audit, CheckIds, AppSecret)
};

}  // namespace zeph
