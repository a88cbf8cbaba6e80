#pragma once

#include "engine/json/Json.h"
#include "player/RedPocketRecord.h"
#include "player/WithDrawLimitItem.h"

#include <vector>

namespace zeph {

// Cash-out counters and the list of recent cash-outs.
struct WithDrawData {
    std::vector<WithDrawLimitItem> WithDrawList;      // cash-outs per option
    std::vector<RedPocketRecord> WithDrawRecordList;  // recent cash-outs

    ZEPH_RECORD(WithDrawData, WithDrawList, WithDrawRecordList)
};

}  // namespace zeph
