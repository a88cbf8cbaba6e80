#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// State of one cash milestone of the seven-day goals.
struct WithDrawInfo {
    std::int32_t Id = 0;      // milestone row id
    std::int32_t Status = 0;  // claim state of the milestone

    ZEPH_RECORD(WithDrawInfo, Id, Status)
};

}  // namespace zeph
