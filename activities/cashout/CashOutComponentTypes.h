#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zeph {

// Registers the cash-out components with the layout registry: WithDrawView, WithDrawToggle,
// WithDrawRecordItem, DailyBenefitsView and DailyBenefitsItem.
class CashOutComponentTypes {
public:
    // Registers every type with `registry`.
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace zeph
