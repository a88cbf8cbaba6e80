#pragma once

#include "engine/json/Json.h"

#include <string>

namespace zeph {

// Body of "bindwechat": the WeChat account the player logged in with.
struct BindWeChatReq {
    std::string userId;  // WeChat user id
    std::string openId;  // WeChat open id

    ZEPH_RECORD(BindWeChatReq, userId, openId)
};

}  // namespace zeph
