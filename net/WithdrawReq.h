#pragma once

#include "engine/json/Json.h"

#include <string>

namespace zeph {

// Body of "withdraw": one payment the server is asked for.
struct WithdrawReq {
    std::string withdrawId;  // the withdrawal id in decimal (see config/WithdrawId.h)

    ZEPH_RECORD(WithdrawReq, withdrawId)
};

}  // namespace zeph
