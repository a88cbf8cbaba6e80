#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the main screen's components with the layout registry: MainPage, EntryDrawer and
// FxMainView.
class MainScreenComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
