#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the real-name components with the layout registry: IdAuthentic (fields Url,
// CheckID, QueryName, Login, Timeout) and IdPage (its buttons, inputs and agreement panel).
class RealNameComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
