#pragma once

#include "core/TypeName.h"

#include <array>
#include <string>

namespace zeph {

// Marks a manager a component can do without, in a SceneNeeds list:
// SceneNeeds<UIManager, Optional<SDKManager>>.
template <class M>
struct Optional {};

// One manager a component names: its type name, whether the scene holds one, and whether the
// component can do without it. `present` also identifies the manager type.
struct ManagerNeed {
    std::string (*name)();  // the manager's type name
    bool (*present)();      // true while the scene holds one
    bool optional;          // the component works without it
};

// True while the scene holds a manager of type M; its address also identifies M.
template <class M>
bool ManagerPresent() {
    return M::Instance() != nullptr;
}

// The entry of one manager in a SceneNeeds list.
template <class M>
struct NeedOf {
    static constexpr ManagerNeed kNeed{&TypeName::Of<M>, &ManagerPresent<M>, false};
};
template <class M>
struct NeedOf<Optional<M>> {
    static constexpr ManagerNeed kNeed{&TypeName::Of<M>, &ManagerPresent<M>, true};
};

// The list of managers a component names, for its NeededManagers(): required ones by type,
// optional ones as Optional<T>. Spelled in the component's source, where the managers' headers
// are included.
template <class... Entries>
struct SceneNeeds {
    // One entry per manager, in the order written.
    static constexpr std::array<ManagerNeed, sizeof...(Entries)> kList{NeedOf<Entries>::kNeed...};
};

}  // namespace zeph
