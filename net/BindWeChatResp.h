#pragma once

#include "engine/json/Json.h"

namespace zeph {

// Answer of "bindwechat".
struct BindWeChatResp {
    bool success = false;  // the server recorded the binding

    ZEPH_RECORD(BindWeChatResp, success)
};

}  // namespace zeph
