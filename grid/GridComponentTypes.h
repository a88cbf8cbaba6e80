#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the merge grid's components with the layout registry: PackageGrid, PackageItem,
// GuideItem and MainSceneBoot.
class GridComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
