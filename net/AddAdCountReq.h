#pragma once

#include "engine/json/Json.h"
#include "host/AAdInfo.h"
#include "host/SyncAdType.h"

namespace zeph {

// Body of "addadcount": one watched rewarded video.
struct AddAdCountReq {
    SyncAdType adType = SyncAdType::Normal;  // report kind, sent as its number
    AAdInfo aAdInfo;                         // the host's impression record

    ZEPH_RECORD(AddAdCountReq, adType, aAdInfo)
};

}  // namespace zeph
