/*
 * Holds a component to its own list: a lookup is matched by function address against
 * NeededManagers(), and a miss throws before the manager is fetched.
 */
#include "core/ISceneUser.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace zeph {

ISceneUser::ISceneUser() {
    SceneContext::Install();
}

void ISceneUser::Expect(bool (*present)(), std::string (*name)(), bool required) const {
    const std::span<const ManagerNeed> needs = NeededManagers();
    const bool named = std::any_of(needs.begin(), needs.end(), [&](const ManagerNeed& need) {
        // An optional entry satisfies Find but not Need, because the start check skips optional
        // managers.
        return need.present == present && !(required && need.optional);
    });
    if (!named) {
        throw std::logic_error(
            TypeName::Unqualified(typeid(*this).name()) + " reaches " + name() +
            (required ? " without naming it as required" : " without naming it"));
    }
}

}  // namespace zeph
