/*
 * Lets the layout registry find WeChatUtil under the string equal to its class name.
 */
#include "wechat/WeChatComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "wechat/WeChatUtil.h"

namespace zeph {

void WeChatComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<WeChatUtil>("WeChatUtil");
}

}  // namespace zeph
