#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the WeChat components with the layout registry: WeChatUtil and HeadIcon (no fields).
class WeChatComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
