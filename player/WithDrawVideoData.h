#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// Progress towards one video cash-out target.
struct WithDrawVideoData {
    std::int32_t Id = 0;          // target id
    float Progress = 0;           // 1 = full
    bool Finished = false;        // the target is done
    std::int32_t LeaveCount = 0;  // cash-outs left

    ZEPH_RECORD(WithDrawVideoData, Id, Progress, Finished, LeaveCount)
};

}  // namespace zeph
