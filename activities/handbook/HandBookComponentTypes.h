#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the handbook's window and rows with the layout registry: HandBookView and
// HandBookItem.
class HandBookComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
