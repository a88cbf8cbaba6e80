#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the study and exchange windows and their rows with the layout registry: BookUIBase,
// BookItem, BookItemStateUnderStudy, TechnologyView and TechnologyItem.
class StudyComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
