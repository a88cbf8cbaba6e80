#pragma once

#include "engine/json/Json.h"

#include <string>

namespace zeph {

// Body of "checkaudit": tells the server the game runs in audit mode.
struct CheckAuditReq {
    std::string content;  // the game id followed by "-inAudit"

    ZEPH_RECORD(CheckAuditReq, content)
};

}  // namespace zeph
