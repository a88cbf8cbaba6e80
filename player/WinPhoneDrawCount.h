#pragma once

#include "engine/json/Json.h"

#include <cstdint>

namespace zeph {

// Times one turntable prize was drawn in the current round.
struct WinPhoneDrawCount {
    std::int32_t Id = 0;     // the prize's reward index
    std::int32_t Count = 0;  // draws this round

    ZEPH_RECORD(WinPhoneDrawCount, Id, Count)
};

}  // namespace zeph
