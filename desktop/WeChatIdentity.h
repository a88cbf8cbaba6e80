#pragma once

#include "engine/json/Json.h"

#include <string>

namespace zeph {

// The WeChat account the desktop host logs in with; an empty open id means none.
struct WeChatIdentity {
    std::string openId;  // WeChat open id
    std::string userId;  // WeChat user id

    ZEPH_RECORD(WeChatIdentity, openId, userId)

    // True when an account is set.
    bool IsSet() const { return !openId.empty(); }
};

}  // namespace zeph
