#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the sign-in window and its parts with the layout registry: SignView, SignDayItem,
// OnlineProcessItem and OnlineRewardItem.
class SignComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
