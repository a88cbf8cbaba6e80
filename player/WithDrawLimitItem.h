#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// Cash-outs made of one option.
struct WithDrawLimitItem {
    std::int32_t id = 0;     // cash-out option id
    std::int32_t count = 0;  // cash-outs made

    ZEPH_RECORD(WithDrawLimitItem, id, count)
};

}  // namespace zeph
