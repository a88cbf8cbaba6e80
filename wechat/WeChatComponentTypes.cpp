#include "wechat/WeChatComponentTypes.h"

#include "engine/layout/ComponentRegistry.h"
#include "wechat/HeadIcon.h"
#include "wechat/WeChatUtil.h"

namespace zeph {

void WeChatComponentTypes::Register(engine::ComponentRegistry& registry) {
    registry.Register<WeChatUtil>("WeChatUtil");
    registry.Register<HeadIcon>("HeadIcon");
}

}  // namespace zeph
