#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the task and seven-day goal windows and their parts with the layout registry:
// TaskView, TaskTab, TaskGridItem, SevenGoalView, DayItem and SevenGoalItem.
class TasksComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
