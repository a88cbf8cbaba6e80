#pragma once

#include "engine/json/Json.h"
#include "realname/IDInfo.h"

#include <cstdint>
#include <string>

namespace zeph {

// Every answer of the real-name service.
struct CheckIDResp {
    std::int32_t code = 0;  // 0: success, else the service's refusal
    IDInfo data;            // the result
    std::string msg;        // the service's explanation (not read)

    ZEPH_RECORD(CheckIDResp, code, data, msg)
};

}  // namespace zeph
