#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace zeph {

// One entry of the money log: a gain in coins or a cash-out in yuan (negative).
struct RedPocketRecord {
    std::string Time;                // local date of the change, "yyyy-MM-dd"
    float Rmb = 0;                   // coins gained, or minus the yuan cashed out
    std::int32_t RedPocketType = 0;  // the EGetMoneyType number of the change

    // Field by field; a save compares the money log's entries with those it last wrote.
    bool operator==(const RedPocketRecord&) const = default;

    ZEPH_RECORD(RedPocketRecord, Time, Rmb, RedPocketType)
};

}  // namespace zeph
